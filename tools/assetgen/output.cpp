/*
 * Writes generated files only when needed. writeGenerated leaves a file untouched if its bytes
 * already match. Otherwise it, and writeIfAbsent, create the parent folders and pass the bytes to
 * platform::replaceFile. writeIfAbsent keeps any existing entry, even a dangling symlink, because
 * symlink_status does not follow links.
 */
#include "output.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

bool sameContent(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The size is compared before reading, and any filesystem error counts as a difference.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

WriteResult replaceAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // A failure to create the folders is ignored here; the result of replaceFile decides.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return platform::replaceFile(path.string(), bytes.data(), bytes.size()) ? WriteResult::written
                                                                            : WriteResult::failed;
}

} // namespace

WriteResult writeGenerated(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (sameContent(path, bytes)) return WriteResult::unchanged;
    return replaceAtomically(path, bytes);
}

WriteResult writeIfAbsent(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) return WriteResult::kept;
    return replaceAtomically(path, bytes);
}
