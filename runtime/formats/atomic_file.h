// Replacing a file so that it is always whole: the new bytes go to
// "<path>.tmp" in the same folder, are flushed to the disk, and the temporary
// file is renamed over the old one; then the folder itself is flushed, so the
// rename survives a power loss. A crash or a full disk at any moment leaves
// the old file or the new one, never a mix. A temporary file left by a killed
// run is simply overwritten by the next save. Used for every file that holds
// a user's work (enemy files, the high score) and by the data generator.
#pragma once
#include <cstddef>
#include <string>

// False when any step failed; the old file is then unchanged and the
// temporary file removed.
bool replaceFile(const std::string& path, const void* data, std::size_t size);
