// The steps of the shared POSIX file code (posix_common/file_steps.h) on a
// Linux machine: fsync of the file and of its folder, a new name claimed by
// renameat2 or link, a writer told by the pid in the name.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/posix_common/file_steps.h"

namespace platform {

namespace {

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

// The pid in a temporary file's name, or 0.
long pidOfTemporary(const std::string& name) {
    const std::string::size_type mark = name.rfind(kTempMark);
    if (mark == std::string::npos) return 0;
    return std::strtol(name.c_str() + mark + std::char_traits<char>::length(kTempMark), nullptr, 10);
}

} // namespace

bool flushTemporary(int fd) { return fsync(fd) == 0; }

bool keepSaved(const std::string& path) {
    flushFolderOf(path);
    return true;
}

bool claimNewName(const std::string& temp, const std::string& path, bool& taken) {
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    taken = errno == EEXIST;
    if (taken || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)) return false;
    // A file system without the flag: a link refuses an existing name too.
    if (::link(temp.c_str(), path.c_str()) != 0) {
        taken = errno == EEXIST;
        return false;
    }
    ::unlink(temp.c_str());
    return true;
}

bool writerMayStillRun(const std::string& name, int64_t modifiedNs, int64_t olderThanNs) {
    if (modifiedNs >= olderThanNs) return true;
    const long pid = pidOfTemporary(name);
    return pid > 0 && pid != long(getpid()) && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace platform
