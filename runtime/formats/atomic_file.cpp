#include "formats/atomic_file.h"

#include <cstdio>
#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// The folder's own entry list, so the rename is on the disk too.
void flushFolderOf(const std::string& path) {
#ifndef _WIN32
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#else
    (void)path;
#endif
}

} // namespace

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    // An empty file may come with no data at all: fwrite must not see it.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = flushToDisk(f) && ok;
    ok = (std::fclose(f) == 0) && ok;
#ifdef _WIN32
    if (ok) std::remove(path.c_str());
#endif
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    flushFolderOf(path);
    return true;
}
