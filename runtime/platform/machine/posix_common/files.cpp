// Files on a POSIX machine and in the browser build (on emscripten's file
// system): status, bounded reads of regular files, the atomic replace, new
// files that never replace another, temporary files of our own naming (see
// platform/machine.h). What differs between the two is in their
// file_steps.cpp (posix_common/file_steps.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/machine.h"
#include "platform/machine/posix_common/file_steps.h"

namespace platform {

namespace {

// A file descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

int64_t nanoseconds(const struct timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Opens a file for reading without blocking (a FIFO with no writer would
// otherwise hang the open) and checks on the open file that it is a regular
// one; `size` is its size then.
ReadResult openRegular(const std::string& path, Fd& file, std::size_t& size) {
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) return ReadResult::cannotOpen;
    struct stat info;
    if (fstat(file.fd, &info) != 0) return ReadResult::failed;
    if (!S_ISREG(info.st_mode)) return ReadResult::notRegular;
    // Reads of a regular file never block; the flag is dropped all the same.
    fcntl(file.fd, F_SETFL, fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    size = std::size_t(info.st_size);
    return ReadResult::ok;
}

// Reads up to `capacity` bytes; the count read, or -1 on an error.
long readUpTo(int fd, unsigned char* to, std::size_t capacity) {
    std::size_t got = 0;
    while (got < capacity) {
        const ssize_t n = ::read(fd, to + got, capacity - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += std::size_t(n);
    }
    return long(got);
}

bool writeAll(int fd, const unsigned char* from, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        from += n;
        size -= std::size_t(n);
    }
    return true;
}

// A new temporary file beside `path`, "<path>.qmx-<pid>-<unique>.tmp",
// created exclusively and never through a link: a name that is taken (by a
// file, a folder or a link planted there) is passed over, never written
// through. The descriptor, or -1.
int createTemporary(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned unique = unsigned(now.tv_nsec) ^ (counter++ * 0x9E3779B9u);
        char tail[64];
        std::snprintf(tail, sizeof tail, "%s%ld-%08x%s", kTempMark, long(getpid()), unique, kTempEnd);
        temp = path + tail;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes the bytes to a new temporary file beside `path`, flushed as the
// machine flushes; false (and nothing left behind) when any step failed.
bool writeTemporary(const std::string& path, const void* data, std::size_t size, std::string& temp) {
    const int fd = createTemporary(path, temp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size);
    ok = flushTemporary(fd) && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace

std::string nativePath(const char* name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

FileStatus fileStatus(const std::string& path) {
    FileStatus status;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.size = int64_t(info.st_size);
    status.device = uint64_t(info.st_dev);
    status.inode = uint64_t(info.st_ino);
    status.modifiedNs = nanoseconds(info.st_mtim);
    status.changedNs = nanoseconds(info.st_ctim);
    return status;
}

ReadResult readFilePrefix(const std::string& path, void* buffer, std::size_t capacity, std::size_t& got) {
    got = 0;
    Fd file(-1);
    std::size_t size = 0;
    const ReadResult opened = openRegular(path, file, size);
    if (opened != ReadResult::ok) return opened;
    const long n = readUpTo(file.fd, static_cast<unsigned char*>(buffer), capacity);
    if (n < 0) return ReadResult::failed;
    got = std::size_t(n);
    return ReadResult::ok;
}

ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::size_t maxSize) {
    bytes.clear();
    Fd file(-1);
    std::size_t size = 0;
    const ReadResult opened = openRegular(path, file, size);
    if (opened != ReadResult::ok) return opened;
    if (size > maxSize) return ReadResult::tooLarge;
    bytes.resize(size);
    const long n = readUpTo(file.fd, bytes.data(), size);
    if (n < 0) return ReadResult::failed;
    bytes.resize(std::size_t(n)); // a file cut short meanwhile
    return ReadResult::ok;
}

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    std::string temp;
    if (!writeTemporary(path, data, size, temp)) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return keepSaved(path);
}

bool createNewFile(const std::string& path, const void* data, std::size_t size, bool& taken) {
    taken = false;
    std::string temp;
    if (!writeTemporary(path, data, size, temp)) return false;
    if (!claimNewName(temp, path, taken)) {
        ::unlink(temp.c_str());
        return false;
    }
    return keepSaved(path);
}

bool isTemporaryName(const std::string& name) {
    const std::string::size_type mark = name.rfind(kTempMark);
    const std::size_t endLength = std::char_traits<char>::length(kTempEnd);
    if (mark == std::string::npos || mark == 0 || name.size() < endLength ||
        name.compare(name.size() - endLength, endLength, kTempEnd) != 0)
        return false;
    // "<pid>-<8 hex digits>" between the mark and the end.
    const std::string middle =
        name.substr(mark + std::char_traits<char>::length(kTempMark),
                    name.size() - endLength - mark - std::char_traits<char>::length(kTempMark));
    const std::string::size_type dash = middle.find('-');
    return dash != std::string::npos && dash > 0 && middle.size() - dash - 1 == 8 &&
           middle.find_first_not_of("0123456789") == dash &&
           middle.find_first_not_of("0123456789abcdef", dash + 1) == std::string::npos;
}

int removeStaleTemporaries(const std::string& folder, int64_t olderThanNs) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name)) continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        // A program still running may be about to rename it.
        if (writerMayStillRun(name, nanoseconds(info.st_mtim), olderThanNs)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

int64_t fileClockNowNs() {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

} // namespace platform
