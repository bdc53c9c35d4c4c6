// The tiny figure of the tests: the sheet rectangles of its parts. The
// in-process fixtures link a Body from it (fight_fixture.h), and the tiny
// data set draws it on every enemy's sheet and saves it in every enemy file
// (data_fixture.h), so a test in process and a program run see one figure.
#pragma once
#include "model/body.h"

struct SheetRect {
    float srcX, srcY, width, height;
};

// Parts 0 to 11, {srcX, srcY, width, height}; the soul's is all zero. Head
// on top, torso, hips, arms at the torso's sides, legs and feet below, the
// right foot reaching 5 pixels left of its leg.
constexpr SheetRect kTinyFigure[kPartCount] = {
    {0, 0, 0, 0},      // soul
    {40, 0, 20, 20},   // head
    {35, 20, 30, 40},  // torso
    {35, 60, 30, 15},  // hips
    {15, 20, 20, 30},  // rightArm
    {15, 50, 20, 10},  // rightHand
    {65, 20, 20, 30},  // leftArm
    {65, 50, 20, 10},  // leftHand
    {35, 75, 14, 35},  // rightLeg
    {30, 110, 19, 10}, // rightFoot
    {51, 75, 14, 35},  // leftLeg
    {51, 110, 19, 10}, // leftFoot
};

// The sheet the tiny data set draws the figure on.
constexpr int kTinySheetWidth = 100;
constexpr int kTinySheetHeight = 130;
