// Pictures decoded once: loadBitmap keeps every picture it reads, scaled to
// the size it was asked for and converted to RGB565, so that starting a
// stage again copies its sheet and ground instead of decoding them. A
// picture is found by its file (the absolute path), the size asked for and
// the file's stamp, so a file saved or replaced since is read anew. The
// least recently used pictures make room when the cache would go over
// kPictureCacheBytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/files.h"
#include "model/screen.h"

// A picture as loadBitmap places it: cut to 640x480, in RGB565.
struct CachedPicture {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels; // rows top to bottom
};

// Room for twelve screen-sized pictures (7,372,800 bytes of pixels): the
// eight sheets, the three grounds and the small sprites all stay.
constexpr std::size_t kPictureCacheBytes = std::size_t(12) * kScreenWidth * kScreenHeight * sizeof(uint16_t);

// The picture kept for `path` asked at width x height, if the file still has
// `stamp`; nullptr otherwise. The pointer stays valid until the next
// keepPicture or clearPictureCache.
const CachedPicture* findPicture(const std::string& path, int width, int height, const FileStamp& stamp);

// Keeps the picture (in place of any older one of the same file and size)
// and returns it, valid as findPicture's.
const CachedPicture& keepPicture(const std::string& path, int width, int height, const FileStamp& stamp,
                                 CachedPicture picture);

void clearPictureCache();

// How many pictures are kept and the bytes of their pixels.
struct PictureCacheUse {
    int pictures = 0;
    std::size_t bytes = 0;
};
PictureCacheUse pictureCacheUse();
