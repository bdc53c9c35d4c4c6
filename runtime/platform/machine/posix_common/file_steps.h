// The steps of the POSIX file code (posix_common/files.cpp) that differ
// between the machines that share it: each machine (posix/, web/) defines
// them in its file_steps.cpp. Called by the atomic replace, the new file and
// the stale sweep.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// What marks a temporary file's name: "<name>.qmx-<pid>-<unique>.tmp".
inline constexpr const char* kTempMark = ".qmx-";
inline constexpr const char* kTempEnd = ".tmp";

// Flushes a temporary file's bytes to where they last, before its rename;
// false when that failed.
bool flushTemporary(int fd);

// Makes a save just renamed into `path` last (the folder's entry, the page's
// storage); false when it could not, and the save then failed.
bool keepSaved(const std::string& path);

// Gives `temp` the name `path` unless something is there already (`taken`).
// False when it did not; `temp` is then still there for the caller to remove.
bool claimNewName(const std::string& temp, const std::string& path, bool& taken);

// True when the temporary file `name`, last written at `modifiedNs`, may
// still be renamed by the program writing it: one written since `olderThanNs`
// (on the clock of fileClockNowNs), or whose writer still runs.
bool writerMayStillRun(const std::string& name, int64_t modifiedNs, int64_t olderThanNs);

} // namespace platform
