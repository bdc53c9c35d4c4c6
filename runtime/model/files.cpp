#include "model/files.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "formats/atomic_file.h"

std::string nativePath(const char* name) {
    std::string path(name);
#ifndef _WIN32
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    return path;
}

bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.size == b.size && a.modifiedNs == b.modifiedNs &&
           a.changedNs == b.changedNs && a.device == b.device && a.inode == b.inode;
}

FileStamp fileStamp(const char* name) {
    FileStamp stamp;
    struct stat info;
    if (stat(nativePath(name).c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.size = int64_t(info.st_size);
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
#ifdef _WIN32
    stamp.modifiedNs = int64_t(info.st_mtime) * 1000000000;
    stamp.changedNs = int64_t(info.st_ctime) * 1000000000;
#else
    stamp.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
#endif
    return stamp;
}

long readFilePrefix(const char* name, void* buffer, std::size_t capacity) {
    std::FILE* f = std::fopen(nativePath(name).c_str(), "rb");
    if (!f) return -1;
    std::size_t got = std::fread(buffer, 1, capacity, f);
    std::fclose(f);
    return static_cast<long>(got);
}

bool readWholeFile(const char* name, std::vector<unsigned char>& bytes) {
    std::ifstream in(nativePath(name), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFileAtomic(const char* name, const void* data, std::size_t size) {
    return replaceFile(nativePath(name), data, size);
}
