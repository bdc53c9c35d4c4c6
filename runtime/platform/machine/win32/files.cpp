// Files on Windows: status, bounded reads of regular files, the atomic
// replace, new files that never replace another, temporary files of our own
// naming (see platform/machine.h), all through the wide-character API.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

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

constexpr const char* kTempMark = ".qmx-";
constexpr const char* kTempEnd = ".tmp";

// A new temporary file beside `path`, "<path>.qmx-<pid>-<unique>.tmp",
// created only where no file, folder or link is (CREATE_NEW): a planted
// name is passed over, never written through.
HANDLE createTemporary(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    const unsigned seed = unsigned(GetTickCount64());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned unique = seed ^ (counter++ * 0x9E3779B9u);
        char tail[64];
        std::snprintf(tail, sizeof tail, "%s%lu-%08x%s", kTempMark,
                      static_cast<unsigned long>(GetCurrentProcessId()), unique, kTempEnd);
        temp = path + tail;
        HANDLE file = CreateFileW(widen(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Writes the bytes to a new temporary file beside `path`, flushed to the
// disk; false (and nothing left behind) when any step failed.
bool writeTemporary(const std::string& path, const void* data, std::size_t size, std::string& temp) {
    HANDLE file = createTemporary(path, temp);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = writeAll(file, static_cast<const unsigned char*>(data), size);
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    if (!ok) DeleteFileW(widen(temp).c_str());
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

std::FILE* openFile(const std::string& path, const char* mode) {
    return _wfopen(widen(path).c_str(), widen(mode).c_str());
}

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    std::string temp;
    if (!writeTemporary(path, data, size, temp)) return false;
    // One step: the old file stays until the new one has taken its name.
    const std::wstring from = widen(temp);
    if (!MoveFileExW(from.c_str(), widen(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(from.c_str());
        return false;
    }
    return true;
}

bool createNewFile(const std::string& path, const void* data, std::size_t size, bool& taken) {
    taken = false;
    std::string temp;
    if (!writeTemporary(path, data, size, temp)) return false;
    // Without REPLACE_EXISTING the move refuses a name that is there.
    const std::wstring from = widen(temp);
    if (!MoveFileExW(from.c_str(), widen(path).c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        DeleteFileW(from.c_str());
        return false;
    }
    return true;
}

bool isTemporaryName(const std::string& name) {
    const std::string::size_type mark = name.rfind(kTempMark);
    const std::size_t markLength = std::char_traits<char>::length(kTempMark);
    const std::size_t endLength = std::char_traits<char>::length(kTempEnd);
    if (mark == std::string::npos || mark == 0 || name.size() < mark + markLength + endLength ||
        name.compare(name.size() - endLength, endLength, kTempEnd) != 0)
        return false;
    // "<pid>-<8 hex digits>" between the mark and the end.
    const std::string middle = name.substr(mark + markLength, name.size() - endLength - mark - markLength);
    const std::string::size_type dash = middle.find('-');
    return dash != std::string::npos && dash > 0 && middle.size() - dash - 1 == 8 &&
           middle.find_first_not_of("0123456789") == dash &&
           middle.find_first_not_of("0123456789abcdef", dash + 1) == std::string::npos;
}

int removeStaleTemporaries(const std::string& folder, int64_t olderThanNs) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widen(folder + "\\*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        const std::string name = narrow(found.cFileName);
        if (!isTemporaryName(name) || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (nanoseconds(found.ftLastWriteTime) >= olderThanNs) continue;
        // A program still running may be about to rename it.
        const unsigned long pid = std::strtoul(name.c_str() + name.rfind(kTempMark) + 5, nullptr, 10);
        if (pid != GetCurrentProcessId()) {
            if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid))) {
                const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
                CloseHandle(process);
                if (running) continue;
            }
        }
        if (DeleteFileW(widen(folder + "\\" + name).c_str())) ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

int64_t fileClockNowNs() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return nanoseconds(now);
}

} // namespace platform
