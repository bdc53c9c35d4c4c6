/*
 * Picks the folder a run works in and keeps the player's folder stocked. chooseDataFolder tries
 * the current folder, then the "data" folder beside the program. Only then does it fill the
 * player's folder from the installed data set through fillMissingFiles, which copies file by file
 * with copyFile. holdsDataSet tests a single marker file, so a folder counts as a data set on that
 * file alone. sweepStaleTemporaries is called on its own, after the folder is chosen.
 */
#include "player_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/data_files.h"
#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "qmx";
// The path from the installed programs to the installed data set, given by
// the build from its install folders (e.g. "../share/qmx").
constexpr const char* kDataFromProgram = QMX_DATA_FROM_PROGRAM;

bool copyFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::ifstream in(from, std::ios::binary);
    // The whole file is read into memory first; an unopened stream simply yields no bytes, so
    // checking is_open after the read still catches it.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        error = "cannot read " + from.string();
        return false;
    }
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // The message carries the folder error's reason when making the parent folder failed, else
    // only the target path.
    if (ec || !platform::replaceFile(to.string(), bytes.data(), bytes.size())) {
        error = "cannot write " + to.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

} // namespace

bool holdsDataSet(const std::string& folder) {
    std::error_code ec;
    return fs::exists(fs::path(folder) / kOpenHandFile, ec);
}

std::string installedDataFolder(const std::string& programFolder) {
    // Only the text is joined and normalized, nothing on disk is checked: "/usr/bin" with
    // "../share/qmx" gives "/usr/share/qmx".
    return (fs::path(programFolder) / kDataFromProgram).lexically_normal().string();
}

bool playerFolder(std::string& folder, std::string& error) {
    std::string base;
    if (!platform::userDataFolder(base, error)) return false;
    folder = (fs::path(base) / kFolderName).string();
    return true;
}

bool fillMissingFiles(const std::string& source, const std::string& target, std::string& error) {
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) {
        error = "cannot make " + target + ": " + ec.message();
        return false;
    }
    fs::recursive_directory_iterator walk(source, ec), end;
    // The walk stops at the first error it reports, and that error is turned into the message
    // after the loop.
    for (; !ec && walk != end; walk.increment(ec)) {
        if (!walk->is_regular_file(ec)) continue;
        const fs::path to = fs::path(target) / fs::relative(walk->path(), source, ec);
        std::error_code missing;
        // symlink_status makes even a dangling link at the target count as present, so it is left
        // alone rather than written through.
        if (ec || fs::exists(fs::symlink_status(to, missing))) continue;
        if (!copyFile(walk->path(), to, error)) return false;
    }
    if (ec) {
        error = "cannot read " + source + ": " + ec.message();
        return false;
    }
    return true;
}

bool chooseDataFolder(const std::string& programFolder, std::string& folder, std::string& error) {
    std::error_code ec;
    const std::string current = fs::current_path(ec).string();
    if (!ec && holdsDataSet(current)) {
        folder = current;
        return true;
    }
    const std::string beside = (fs::path(programFolder) / "data").string();
    const std::string installed = installedDataFolder(programFolder);
    // When neither folder holds the data set, the folder beside the program is still returned, so
    // the player's folder is used only when an installed set exists and the beside folder lacks
    // one.
    if (holdsDataSet(beside) || !holdsDataSet(installed)) {
        folder = beside;
        return true;
    }
    if (!playerFolder(folder, error)) return false;
    std::string reason;
    if (fillMissingFiles(installed, folder, reason)) return true;
    error = "cannot fill the folder for your files " + folder + " from " + installed + ": " + reason;
    return false;
}

int sweepStaleTemporaries(const std::string& folder) {
    // One clock reading serves every folder swept, so all are judged against the same moment.
    const int64_t now = platform::fileClockNowNs();
    int removed = platform::removeStaleTemporaries(folder, now);
    std::error_code ec;
    // Only one level down is swept; folders nested deeper are not visited.
    for (fs::directory_iterator inside(folder, ec), end; !ec && inside != end; inside.increment(ec)) {
        std::error_code notFolder;
        if (inside->is_directory(notFolder))
            removed += platform::removeStaleTemporaries(inside->path().string(), now);
    }
    return removed;
}
