// The machine's services for Windows, run for real under Wine by
// scripts/windows-check (where Wine is installed): the atomic replace over an
// existing file and failing with the old one whole, a new file refusing a
// taken name, bounded reads, the stale sweep, CP932, the folders, and a PNG
// of a test pattern that scripts/windows-check decodes and compares; the
// command line as UTF-8 and a stream opened by a name outside the ANSI code
// page (WORD is Japanese text given by scripts/windows-check).
// usage: machine_check.exe FOLDER WORD   (an empty folder it may write into)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool nothingBeside(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (platform::isTemporaryName(entry.path().filename().string())) return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: machine_check FOLDER WORD\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string target = folder + "\\QMX_j.dat";
    const std::vector<unsigned char> old(2000, 0x55), fresh(44, 0x22);

    writeBytes(target, old);
    check(platform::replaceFile(target, fresh.data(), fresh.size()) && readBytes(target) == fresh,
          "the atomic replace over an existing file");
    check(nothingBeside(folder), "no temporary file left beside it");

    fs::create_directory(folder + "\\body");
    writeBytes(folder + "\\body\\kept", old);
    check(!platform::replaceFile(folder + "\\body", fresh.data(), fresh.size()) &&
              readBytes(folder + "\\body\\kept") == old && nothingBeside(folder),
          "a replace that cannot finish keeps the old whole and leaves nothing");

    bool taken = false;
    check(!platform::createNewFile(target, old.data(), old.size(), taken) && taken &&
              readBytes(target) == fresh,
          "a new file refuses a name that is taken");
    check(platform::createNewFile(folder + "\\free.png", old.data(), old.size(), taken) && !taken,
          "a new file takes a free name");

    std::vector<unsigned char> bytes;
    check(platform::readWholeFile(target, bytes, 44) == platform::ReadResult::ok && bytes == fresh &&
              platform::readWholeFile(target, bytes, 43) == platform::ReadResult::tooLarge &&
              platform::readWholeFile(folder, bytes, 100) != platform::ReadResult::ok,
          "bounded reads of regular files");
    const platform::FileStatus status = platform::fileStatus(target);
    check(status.exists && status.regular && status.size == 44 && !platform::fileStatus(folder).regular,
          "file status");

    const std::string stale = folder + "\\QMX_j.dat.qmx-4194999-0badf00d.tmp";
    writeBytes(stale, old);
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    writeBytes(folder + "\\notes.tmp", old);
    check(platform::removeStaleTemporaries(folder, platform::fileClockNowNs()) == 1 && !fs::exists(stale) &&
              fs::exists(folder + "\\notes.tmp"),
          "stale temporaries of ours go, nothing else");

    // The word's UTF-8 bytes (データ) whatever the ANSI code page holds.
    const std::string word = "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
    const std::vector<std::string> arguments = platform::commandLineArguments(argc, argv);
    check(arguments.size() == 3 && arguments[1] == folder && arguments[2] == word,
          "the command line as UTF-8, a Japanese word whole");
    const std::string named = folder + "\\" + word + ".txt";
    std::FILE* stream = platform::openFile(named, "wb");
    const bool written = stream && std::fwrite("qmx\n", 1, 4, stream) == 4;
    if (stream) std::fclose(stream);
    std::vector<unsigned char> read;
    check(written && platform::readWholeFile(named, read, 100) == platform::ReadResult::ok &&
              read == std::vector<unsigned char>{'q', 'm', 'x', '\n'} &&
              !platform::openFile(named + "x", "rb"),
          "a stream opened by a Japanese name, in binary mode; none for a missing file");

    check(platform::cp932ToUtf8("A\x93\xaa") == "A\xE9\xA0\xAD", "CP932 to UTF-8");
    std::string data, error;
    check(platform::userDataFolder(data, error) && !data.empty(), "the user's data folder");
    check(!platform::programFolder(argv[0]).empty(), "the program's folder");

    // The test pattern: every pixel's value from its place.
    std::vector<uint16_t> frame(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) frame[std::size_t(y) * 640 + x] = uint16_t(x * 97 + y * 31 + (x ^ y));
    std::vector<unsigned char> png;
    check(platform::encodePng565(frame.data(), png) && png.size() > 8 &&
              platform::replaceFile(folder + "\\pattern.png", png.data(), png.size()),
          "a PNG of the test pattern");

    std::printf("machine_check: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
