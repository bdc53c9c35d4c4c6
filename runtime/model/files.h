// File access by the programs' own file names ("body\ene3.bmp"), relative to
// the working folder. Used by every loader and writer of game data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The name with `\` read as the folder separator.
std::string nativePath(const char* name);

// What tells one version of a file from another: a file saved, replaced or
// copied over since has another stamp (its change time moves on whatever
// its modification time says). `exists` is false when the file cannot be
// found.
struct FileStamp {
    bool exists = false;
    bool regular = false; // not a folder, a FIFO or a device
    int64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0; // as platform::FileStatus
    uint64_t device = 0, inode = 0;
};
bool operator==(const FileStamp& a, const FileStamp& b);
FileStamp fileStamp(const char* name);

// Reads at most `capacity` bytes from the start of the file; returns how many
// were read, or -1 when the file cannot be opened or is no regular file (a
// FIFO or a device is refused without waiting on it).
long readFilePrefix(const char* name, void* buffer, std::size_t capacity);

// Reads the whole file; false when it cannot be opened or read, is no
// regular file, or holds more than `maxSize` bytes (told by its size before
// anything is read).
bool readWholeFile(const char* name, std::vector<unsigned char>& bytes, std::size_t maxSize);

// Replaces the file with `size` bytes so that it is always whole, old or new
// (see platform/machine.h). False when any step failed.
bool writeFileAtomic(const char* name, const void* data, std::size_t size);
