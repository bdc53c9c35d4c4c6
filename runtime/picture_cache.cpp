/*
 * Keeps decoded pictures in a vector of entries, each keyed by path and requested size and stamped
 * with the file's FileStamp. It also keeps a running total of pixel bytes and a use clock.
 * findPicture stamps a hit with the next clock value. keepPicture first removes any entry with the
 * same key, then evicts the least recently used until the new picture fits, then appends. Erasing
 * and appending can move entries, which is why returned pointers last only until the next
 * keepPicture or clearPictureCache.
 */
#include "picture_cache.h"

#include <utility>

namespace {

struct Entry {
    std::string path;
    int width = 0, height = 0;
    FileStamp stamp;
    // The clock value at the last find or keep; a higher value was used more recently.
    uint64_t lastUse = 0;
    CachedPicture picture;
};

struct Cache {
    std::vector<Entry> entries;
    std::size_t bytes = 0;
    uint64_t clock = 0;
};
Cache cache;

std::size_t bytesOf(const CachedPicture& picture) { return picture.pixels.size() * sizeof(uint16_t); }

void dropEntry(std::size_t index) {
    cache.bytes -= bytesOf(cache.entries[index].picture);
    cache.entries.erase(cache.entries.begin() + std::ptrdiff_t(index));
}

// A linear scan in which ties go to the lowest index; it returns 0 for an empty cache, so callers
// check for entries first.
std::size_t leastRecentlyUsed() {
    std::size_t oldest = 0;
    for (std::size_t i = 1; i < cache.entries.size(); ++i)
        if (cache.entries[i].lastUse < cache.entries[oldest].lastUse) oldest = i;
    return oldest;
}

} // namespace

const CachedPicture* findPicture(const std::string& path, int width, int height, const FileStamp& stamp) {
    for (Entry& entry : cache.entries) {
        if (entry.width != width || entry.height != height || entry.path != path) continue;
        // A matching key with another stamp is reported as missing but stays cached until
        // keepPicture replaces it.
        if (!(entry.stamp == stamp)) return nullptr;
        entry.lastUse = ++cache.clock;
        return &entry.picture;
    }
    return nullptr;
}

const CachedPicture& keepPicture(const std::string& path, int width, int height, const FileStamp& stamp,
                                 CachedPicture picture) {
    for (std::size_t i = 0; i < cache.entries.size(); ++i) {
        const Entry& entry = cache.entries[i];
        if (entry.width == width && entry.height == height && entry.path == path) {
            dropEntry(i);
            break;
        }
    }
    const std::size_t size = bytesOf(picture);
    while (!cache.entries.empty() && cache.bytes + size > kPictureCacheBytes) dropEntry(leastRecentlyUsed());
    cache.bytes += size;
    cache.entries.push_back(Entry{path, width, height, stamp, ++cache.clock, std::move(picture)});
    return cache.entries.back().picture;
}

void clearPictureCache() { cache = Cache(); }

PictureCacheUse pictureCacheUse() {
    PictureCacheUse use;
    use.pictures = int(cache.entries.size());
    use.bytes = cache.bytes;
    return use;
}
