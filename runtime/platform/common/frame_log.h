// The display's own record of its frames, for real-time measurement
// (scripts/measure-realtime): when each frame was handed to the display and
// whether it was shown or skipped as unchanged. The SDL display keeps one
// when QMX_FRAME_LOG names a file; nothing is recorded otherwise. SDL-free.
//
// The file, written as the buffer fills and when the display closes:
//   start <realtime us> <monotonic ns> <renderer>   when the display opened
//   p <before ns> <after ns> <shown 0|1>            one line per frame
// (CLOCK_MONOTONIC before and after the present, the upload included).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class FrameLog {
public:
    // Starts a log into `path` (replaced); false when it cannot be written.
    bool open(const char* path, const std::string& renderer);
    bool active() const { return file_ != nullptr; }
    void frame(int64_t beforeNs, int64_t afterNs, bool shown);
    // Writes what is left and closes the file.
    void close();

    static int64_t nowNs();

private:
    struct Entry {
        int64_t before, after;
        bool shown;
    };
    void flush();
    std::FILE* file_ = nullptr;
    std::vector<Entry> entries_;
};

} // namespace platform
