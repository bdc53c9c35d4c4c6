// The rows of the editor's menu, top to bottom: three commands, the eleven
// parts head to left foot, TEST. The state, the menu and its texts count
// rows by these.
#pragma once
#include <cstdint>

#include "model/body.h"

constexpr int32_t kRowSave = 0;
constexpr int32_t kRowLoad = 1;
constexpr int32_t kRowReset = 2;
constexpr int32_t kFirstPartRow = 3;                           // head
constexpr int32_t kRelinkRow = kFirstPartRow + kPartCount - 2; // leftFoot; a frame here arms the relink
constexpr int32_t kTestRow = kRelinkRow + 1;
constexpr int32_t kMenuRows = kTestRow + 1;
