// replaceFile in the browser build (in place of formats/atomic_file.cpp):
// the bytes go to a temporary file that is renamed over the old one, as on
// the desktop; then, in the page, the file is copied into the IndexedDB
// folder (IDBFS) and that folder synced, and the save is done only when the
// sync has finished (qmx_web.js, persist). Until then the old data stays
// whole in IndexedDB. Under node the files are the machine's own and
// nothing more is needed.
#include <emscripten.h>

#include <cstdio>

#include "formats/atomic_file.h"

// clang-format off
EM_ASYNC_JS(int, qmx_persist, (const char* path), {
    if (!Module.qmx || !Module.qmx.persist) return 1;
    return (await Module.qmx.persist(UTF8ToString(path))) ? 1 : 0;
});
// clang-format on

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    // An empty file may come with no data at all: fwrite must not see it.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    return qmx_persist(path.c_str()) != 0;
}
