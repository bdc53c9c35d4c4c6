#include "model/files.h"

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
