/*
 * Gives each fuzz target a temporary working folder of its own, filled with the tiny data set when
 * asked, and writes each input there under the name a program opens. enterWorkFolder must run
 * first, since writeInputFile resolves names against the current folder. Every failure ends the
 * process through stop.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "data_fixture.h"
#include "model/data_files.h"
#include "model/files.h"
#include "model/screen.h"

namespace fs = std::filesystem;

namespace {

// Empty until enterWorkFolder makes the folder, so removeWorkFolder removes nothing before then.
std::string workFolder;

[[noreturn]] void stop(const std::string& message) {
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::abort();
}

void writeDataSet(const std::string& folder) {
    writeTinyDataSet(folder);
    const struct {
        const char* name;
        uint32_t rgb;
    } grounds[] = {{kCityGroundFile, kTinyGroundBiru},
                   {kNestGroundFile, kTinyGroundNest},
                   {kSlopeGroundFile, kTinyGroundSakamiti}};
    // Written after the tiny set at the screen's size, replacing any file of the same name.
    for (const auto& ground : grounds)
        writeSolidBmp24(folder + "/" + nativePath(ground.name), kScreenWidth, kScreenHeight, ground.rgb);
}

void removeWorkFolder() {
    std::error_code ignored;
    if (!workFolder.empty()) fs::remove_all(workFolder, ignored);
}

} // namespace

void enterWorkFolder(WorkFolder contents) {
    std::error_code error;
    // mkdtemp replaces the X's in place, so `pattern` then names the folder it made.
    std::string pattern = (fs::temp_directory_path(error) / "qmx_fuzz_XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) stop("cannot make a working folder");
    workFolder = pattern;
    // Runs at a normal exit only; an abort through stop leaves the folder behind.
    std::atexit(removeWorkFolder);
    if (contents == WorkFolder::TinyDataSet) writeDataSet(workFolder);
    fs::current_path(workFolder, error);
    if (error) stop("cannot work in " + workFolder + ": " + error.message());
}

void writeInputFile(const char* name, const uint8_t* data, std::size_t size) {
    const std::string path = nativePath(name);
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // With size 0 no write is tried, leaving an empty file; a failed open, write or close stops
    // the process.
    if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        stop("cannot write " + path);
}

void expect(bool holds, const char* what) {
    if (!holds) stop(std::string("expected ") + what);
}
