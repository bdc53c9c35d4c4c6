// The display's frame record (see frame_log.h).
#include "platform/common/frame_log.h"

#include <ctime>

namespace platform {

namespace {
// About 27 minutes of frames between two writes.
constexpr size_t kEntriesKept = 1 << 15;

int64_t clockNs(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
} // namespace

int64_t FrameLog::nowNs() { return clockNs(CLOCK_MONOTONIC); }

bool FrameLog::open(const char* path, const std::string& renderer) {
    // Closing first flushes and ends any earlier log, so reopening does not lose its entries or
    // leave its file open.
    close();
    file_ = std::fopen(path, "w");
    if (!file_) return false;
    // Reserving the whole buffer up front keeps push_back from reallocating while frames are being
    // timed.
    entries_.reserve(kEntriesKept);
    // Both clocks are read together, pairing a wall-clock time with the monotonic time that the
    // frame lines use.
    std::fprintf(file_, "start %lld %lld %s\n", (long long)(clockNs(CLOCK_REALTIME) / 1000),
                 (long long)nowNs(), renderer.c_str());
    return true;
}

void FrameLog::frame(int64_t beforeNs, int64_t afterNs, bool shown) {
    if (!file_) return;
    // A full buffer is written before the new entry goes in, so the file is written once per 32768
    // frames, not every frame.
    if (entries_.size() == kEntriesKept) flush();
    entries_.push_back({beforeNs, afterNs, shown});
}

void FrameLog::flush() {
    for (const Entry& e : entries_)
        std::fprintf(file_, "p %lld %lld %d\n", (long long)e.before, (long long)e.after, e.shown ? 1 : 0);
    // clear keeps the reserved capacity, so refilling does not allocate.
    entries_.clear();
}

void FrameLog::close() {
    if (!file_) return;
    flush();
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace platform
