// Keeps the backend chosen for the run. Which backends a build has is
// listed once, in backends.cmake; the build writes that list out as
// kBackends (backend_list.cpp in the build folder), the headless one first.
#include "platform/platform.h"

namespace platform {

extern const Backend* const kBackends[];
extern const int kBackendCount;

namespace {

const Backend* interactive() {
    for (int i = 0; i < kBackendCount; ++i)
        if (kBackends[i]->showsFrames) return kBackends[i];
    return nullptr;
}

// Until a run chooses, calls go to the machine's interactive backend (or
// the headless one in a build without any).
const Backend* gBackend = nullptr;

} // namespace

bool chooseBackend(bool headless, std::vector<ScriptedEvent> script, bool fromScript) {
    const Backend* chosen = headless ? kBackends[0] : interactive();
    if (!chosen) return false;
    gBackend = chosen;
    gBackend->start(std::move(script), fromScript);
    return true;
}

void useHeadless(std::vector<ScriptedEvent> script) { chooseBackend(true, std::move(script), true); }

const Backend& backend() {
    if (!gBackend) gBackend = interactive() ? interactive() : kBackends[0];
    return *gBackend;
}

} // namespace platform
