// Files on a POSIX machine: status, bounded reads of regular files, the
// atomic replace (see platform/machine.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/machine.h"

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

std::string folderOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The folder's own entry list, so a rename is on the disk too.
void flushFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// Writes the bytes to a new temporary file beside `path`, flushed to the
// disk; false (and nothing left behind) when any step failed.
bool writeTemporary(const std::string& temp, const void* data, std::size_t size) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size);
    ok = fsync(fd) == 0 && ok;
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
    const std::string temp = path + ".tmp";
    if (!writeTemporary(temp, data, size)) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    flushFolderOf(path);
    return true;
}

} // namespace platform
