// The steps of the shared POSIX file code (posix_common/file_steps.h) in the
// browser build, on emscripten's file system (in a page the data set in
// memory, under node the machine's own files). In a page a file written
// under /data is then copied into the IndexedDB folder (IDBFS) and that
// folder synced, one under the settings folder into local storage
// (qmx_web.js, persist; web/site/page.js); the save is done only when the
// page has kept it (Asyncify lets the frame wait), and fails when it could
// not. Until then the old data stays whole where it lasts. Under node
// nothing more is needed.
#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/machine/posix_common/file_steps.h"

// clang-format off
EM_ASYNC_JS(int, qmx_persist, (const char* path), {
    if (!Module.qmx || !Module.qmx.persist) return 1;
    return (await Module.qmx.persist(UTF8ToString(path))) ? 1 : 0;
});
// clang-format on

namespace platform {

namespace {

// Files written by a program that stopped more than this long ago: every
// program here has the same pid, so the name cannot tell whether its writer
// still runs.
constexpr int64_t kStaleNs = int64_t(60) * 1000000000;

} // namespace

// No fsync here: emscripten's (with Asyncify) syncs the file's mount, which
// node's raw files do not have (it throws), and the page's files are in
// memory: what lasts there is the IndexedDB copy, synced by persist.
bool flushTemporary(int) { return true; }

bool keepSaved(const std::string& path) { return qmx_persist(path.c_str()) != 0; }

// Emscripten has neither renameat2 nor hard links: the name is claimed by an
// exclusive create (exclusive on the machine's file system under node too),
// then the whole file is renamed over the empty claim.
bool claimNewName(const std::string& temp, const std::string& path, bool& taken) {
    const int claim = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (claim < 0) {
        taken = errno == EEXIST;
        return false;
    }
    ::close(claim);
    if (std::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(path.c_str());
    return false;
}

bool writerMayStillRun(const std::string&, int64_t modifiedNs, int64_t olderThanNs) {
    return modifiedNs >= olderThanNs - kStaleNs;
}

} // namespace platform
