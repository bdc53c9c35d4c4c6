// The record of a live run as an input script (see record.h).
#include "record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/machine.h"
#include "script.h"

namespace {
struct Record {
    std::FILE* file = nullptr;
    std::string path;
    int frame = 0;
    uint64_t wholeBytes = 0; // what is on the file in whole lines
    bool failed = false;
};
Record record;

// Says once why the record stops, and cuts it back to its whole lines.
void failRecord(int error) {
    std::fprintf(
        stderr, "could not write the record %s: %s; it keeps the %llu bytes of whole lines written before\n",
        record.path.c_str(), std::strerror(error), static_cast<unsigned long long>(record.wholeBytes));
    if (record.file) std::fclose(record.file);
    record.file = nullptr;
    record.failed = true;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::u8path(record.path);
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::resize_file(path, record.wholeBytes, ec);
}

// One line, written out at once (a run that is killed still leaves its
// record) and checked.
void writeLine(const std::string& text) {
    if (!record.file) return;
    const std::string line = text + "\n";
    errno = 0;
    const bool ok =
        std::fwrite(line.data(), 1, line.size(), record.file) == line.size() && std::fflush(record.file) == 0;
    if (!ok) {
        failRecord(errno ? errno : EIO);
        return;
    }
    record.wholeBytes += line.size();
}
} // namespace

bool recordSparesScript(const std::string& recordPath, const std::string& scriptPath, std::string& error) {
    if (recordPath.empty() || scriptPath.empty()) return true;
    const platform::FileStatus r = platform::fileStatus(recordPath), s = platform::fileStatus(scriptPath);
    if (!r.exists || !s.exists || r.device != s.device || r.inode != s.inode) return true;
    error = "--record " + recordPath + " is the file of --script " + scriptPath +
            ": the record would overwrite the script";
    return false;
}

bool openRecord(const char* path, uint32_t seed) {
    closeRecord();
    record.failed = false;
    record.file = platform::openFile(path, "wb"); // \n alone on every machine
    if (!record.file) return false;
    record.path = path;
    writeLine(seedLine(seed));
    return true;
}

void recordEvent(const platform::Event& event) {
    if (!record.file) return;
    std::string line;
    if (scriptLine(record.frame, event, line)) writeLine(line);
}

void recordFrameEnd() { ++record.frame; }

void closeRecord() {
    if (record.file) {
        errno = 0;
        if (std::fclose(record.file) != 0) {
            record.file = nullptr;
            failRecord(errno ? errno : EIO);
        }
    }
    const bool failed = record.failed;
    record = Record();
    record.failed = failed;
}

int exitCodeAfterRecord(int code) { return record.failed ? kRecordFailedExit : code; }
