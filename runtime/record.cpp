// The record of a live run as an input script (see record.h).
#include "record.h"

#include <cstdio>
#include <string>

#include "script.h"

namespace {
struct Record {
    std::FILE* file = nullptr;
    int frame = 0;
};
Record record;
} // namespace

bool openRecord(const char* path, uint32_t seed) {
    closeRecord();
    record.file = std::fopen(path, "wb"); // \n alone on every machine
    if (!record.file) return false;
    // Each line is out at once: a run that is killed still leaves its record.
    std::setvbuf(record.file, nullptr, _IOLBF, 0);
    std::fprintf(record.file, "%s\n", seedLine(seed).c_str());
    return true;
}

void recordEvent(const platform::Event& event) {
    if (!record.file) return;
    std::string line;
    if (scriptLine(record.frame, event, line)) std::fprintf(record.file, "%s\n", line.c_str());
}

void recordFrameEnd() { ++record.frame; }

void closeRecord() {
    if (record.file) std::fclose(record.file);
    record = Record();
}
