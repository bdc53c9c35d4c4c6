// The record of a live run (--record): every event the message handling
// took, as an input script line under the frame that saw it, after a first
// line "0 seed S". Played back with --script it gives the same run. Checked
// against --script by parseCommandLine, opened by startRun, fed by
// windowProc, told of each frame's end by endFrame, closed by releaseAll.
// Every line is written whole and checked: at the first failed write (a full
// disk, /dev/full) one line on stderr says so, the file is cut back to its
// last whole line (a valid script that replays that far) and nothing more
// is recorded; the run then ends with kRecordFailedExit.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"

// The exit code of a run whose record could not be written whole.
constexpr int kRecordFailedExit = 3;

// False with a message when the record would overwrite the script (the same
// file under any name: compared by device and inode).
bool recordSparesScript(const std::string& recordPath, const std::string& scriptPath, std::string& error);
// Starts the record; false when the file cannot be written.
bool openRecord(const char* path, uint32_t seed);
// Writes the event under the frame whose message handling this is.
void recordEvent(const platform::Event& event);
// The frame has ended: events from now on belong to the next one.
void recordFrameEnd();
// Writes out what is left and closes the file; safe to call at any time.
void closeRecord();
// The run's exit code `code`, or kRecordFailedExit when the record failed.
int exitCodeAfterRecord(int code);
