/*
 * Passes the programs' file names through nativePath and hands every operation to the platform
 * layer. It turns the platform's results into the booleans, counts and stamps that callers use.
 */
#include "model/files.h"

#include "platform/machine.h"

std::string nativePath(const char* name) { return platform::nativePath(name); }

// Two stamps are equal only when all seven fields match, existence included.
bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.regular == b.regular && a.size == b.size &&
           a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs && a.device == b.device &&
           a.inode == b.inode;
}

// Copies the platform's status for the converted path field by field.
FileStamp fileStamp(const char* name) {
    const platform::FileStatus status = platform::fileStatus(nativePath(name));
    FileStamp stamp;
    stamp.exists = status.exists;
    stamp.regular = status.regular;
    stamp.size = status.size;
    stamp.modifiedNs = status.modifiedNs;
    stamp.changedNs = status.changedNs;
    stamp.device = status.device;
    stamp.inode = status.inode;
    return stamp;
}

long readFilePrefix(const char* name, void* buffer, std::size_t capacity) {
    std::size_t got = 0;
    // Any result other than ok becomes -1; otherwise the count of bytes read is returned, which
    // may be 0.
    if (platform::readFilePrefix(nativePath(name), buffer, capacity, got) != platform::ReadResult::ok)
        return -1;
    return static_cast<long>(got);
}

bool readWholeFile(const char* name, std::vector<unsigned char>& bytes, std::size_t maxSize) {
    return platform::readWholeFile(nativePath(name), bytes, maxSize) == platform::ReadResult::ok;
}

bool writeFileAtomic(const char* name, const void* data, std::size_t size) {
    // Whether the old file survives a failed write rests entirely on platform::replaceFile.
    return platform::replaceFile(nativePath(name), data, size);
}
