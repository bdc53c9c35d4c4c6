// The record of a live run (--record): every event the message handling
// took, as an input script line under the frame that saw it, after a first
// line "0 seed S". Played back with --script it gives the same run. Opened by
// startRun, fed by windowProc, told of each frame's end by endFrame, closed
// by releaseAll.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// Starts the record; false when the file cannot be written.
bool openRecord(const char* path, uint32_t seed);
// Writes the event under the frame whose message handling this is.
void recordEvent(const platform::Event& event);
// The frame has ended: events from now on belong to the next one.
void recordFrameEnd();
// Writes out what is left and closes the file; safe to call at any time.
void closeRecord();
