// The enemy file for a generated sheet: the eleven part rectangles put in a
// Body and linked exactly as the editor links before it saves. main writes
// the file only where no enemy file exists yet; the preview draws the body.
#pragma once
#include <cstdint>
#include <vector>

#include "figure.h"

// The figure's rectangles in a Body, linked by the editor's rules.
Body linkedBody(const RenderedFigure& figure);

std::vector<uint8_t> enemyFileBytes(const RenderedFigure& figure);
