// Files on Windows: status, bounded reads of regular files, the atomic
// replace (see platform/machine.h), all through the wide-character API.
#include <windows.h>

#include "platform/machine.h"
#include "wide.h"

namespace platform {

namespace {

// A handle closed when it goes out of scope.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    explicit Handle(HANDLE handle) : h(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

// FILETIME counts 100 ns steps since 1601; the stamps count ns since 1970.
int64_t nanoseconds(const FILETIME& t) {
    const int64_t steps = int64_t((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    return (steps - 116444736000000000LL) * 100;
}

// Opens a file for reading and checks on the open handle that it is a file
// on a disk (not a folder, a pipe or a device); `size` is its size then.
ReadResult openRegular(const std::string& path, Handle& file, uint64_t& size) {
    file.h =
        CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!file.valid()) return ReadResult::cannotOpen;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file.h) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return ReadResult::notRegular;
    size = (uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return ReadResult::ok;
}

// Reads up to `capacity` bytes; false on an error.
bool readUpTo(HANDLE file, unsigned char* to, std::size_t capacity, std::size_t& got) {
    got = 0;
    while (got < capacity) {
        const std::size_t left = capacity - got;
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : DWORD(left);
        DWORD n = 0;
        if (!ReadFile(file, to + got, chunk, &n, nullptr)) return false;
        if (n == 0) break;
        got += n;
    }
    return true;
}

bool writeAll(HANDLE file, const unsigned char* from, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : DWORD(size);
        DWORD n = 0;
        if (!WriteFile(file, from, chunk, &n, nullptr) || n == 0) return false;
        from += n;
        size -= n;
    }
    return true;
}

// Writes the bytes to the temporary file, flushed to the disk; false (and
// nothing left behind) when any step failed.
bool writeTemporary(const std::wstring& temp, const void* data, std::size_t size) {
    HANDLE file =
        CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = writeAll(file, static_cast<const unsigned char*>(data), size);
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    if (!ok) DeleteFileW(temp.c_str());
    return ok;
}

} // namespace

std::string nativePath(const char* name) {
    // Windows reads `\` as a separator itself.
    return std::string(name);
}

FileStatus fileStatus(const std::string& path) {
    FileStatus status;
    // Zero access: the status only, allowed even on a file open elsewhere;
    // backup semantics let a folder be opened too.
    Handle file(CreateFileW(widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || !GetFileInformationByHandle(file.h, &info)) return status;
    status.exists = true;
    status.regular =
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileType(file.h) == FILE_TYPE_DISK;
    status.size = int64_t((uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    status.modifiedNs = nanoseconds(info.ftLastWriteTime);
    status.changedNs = status.modifiedNs;
    status.device = info.dwVolumeSerialNumber;
    status.inode = (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return status;
}

ReadResult readFilePrefix(const std::string& path, void* buffer, std::size_t capacity, std::size_t& got) {
    got = 0;
    Handle file(INVALID_HANDLE_VALUE);
    uint64_t size = 0;
    const ReadResult opened = openRegular(path, file, size);
    if (opened != ReadResult::ok) return opened;
    return readUpTo(file.h, static_cast<unsigned char*>(buffer), capacity, got) ? ReadResult::ok
                                                                                : ReadResult::failed;
}

ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::size_t maxSize) {
    bytes.clear();
    Handle file(INVALID_HANDLE_VALUE);
    uint64_t size = 0;
    const ReadResult opened = openRegular(path, file, size);
    if (opened != ReadResult::ok) return opened;
    if (size > maxSize) return ReadResult::tooLarge;
    bytes.resize(std::size_t(size));
    std::size_t got = 0;
    if (!readUpTo(file.h, bytes.data(), bytes.size(), got)) return ReadResult::failed;
    bytes.resize(got); // a file cut short meanwhile
    return ReadResult::ok;
}

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    const std::wstring target = widen(path), temp = widen(path + ".tmp");
    if (!writeTemporary(temp, data, size)) return false;
    // One step: the old file stays until the new one has taken its name.
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

} // namespace platform
