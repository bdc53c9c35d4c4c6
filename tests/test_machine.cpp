// The machine's services: the atomic replace keeps the old file whole when it
// cannot finish and replaces an existing file when it can, without leaving a
// temporary file; bounded reads of the programs' own files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "platform/machine.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// The names in a folder, so a test sees what was left beside the file.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicReplace, WritesWholeFilesAndLeavesNothingBeside) {
    struct Case {
        const char* name;
        Bytes old; // empty: no old file
        Bytes fresh;
    } cases[] = {
        {"a new file", {}, Bytes(528, 0x11)},
        {"over a longer old file", Bytes(2000, 0x55), Bytes(44, 0x22)},
        {"over a shorter old file", Bytes(3, 0x55), Bytes(30054, 0x33)},
        {"an empty file over an old one", Bytes(10, 0x55), {}},
    };
    for (const Case& c : cases) {
        TempDir dir("qmx_machine_");
        const std::string target = dir.file("QMX_j.dat");
        if (!c.old.empty()) writeBytes(target, c.old);
        const void* data = c.fresh.empty() ? nullptr : c.fresh.data(); // no data at all for no bytes
        ASSERT_TRUE(platform::replaceFile(target, data, c.fresh.size())) << c.name;
        EXPECT_EQ(readBytes(target), c.fresh) << c.name;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"QMX_j.dat"})
            << c.name << ": something left beside";
    }
}

TEST(AtomicReplace, KeepsTheOldWhenItCannotFinish) {
    TempDir dir("qmx_machine_");
    const Bytes fresh(100, 0x77);

    // The folder is missing: nothing is made.
    EXPECT_FALSE(platform::replaceFile(dir.file("missing/QMX_j.dat"), fresh.data(), fresh.size()));
    EXPECT_FALSE(fs::exists(dir.file("missing")));

    // The name is a folder holding a file: the new bytes are written, but
    // cannot take the name; the folder and its file stay, no temporary file.
    fs::create_directory(dir.file("body"));
    writeBytes(dir.file("body/kept"), Bytes(5, 0x01));
    EXPECT_FALSE(platform::replaceFile(dir.file("body"), fresh.data(), fresh.size()));
    EXPECT_TRUE(fs::is_directory(dir.file("body")));
    EXPECT_EQ(readBytes(dir.file("body/kept")), Bytes(5, 0x01));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"body"});
}

TEST(AtomicReplace, ReplacesAFileThatIsOpenForReading) {
    // The programs' own reads let a save replace the file under them; where
    // the machine refuses (another program holds it), the old file stays.
    TempDir dir("qmx_machine_");
    const std::string target = dir.file("QMX_ene 0.dat");
    const Bytes old(528, 0x55), fresh(528, 0x66);
    writeBytes(target, old);
    Bytes inHand(16);
    std::size_t got = 0;
    ASSERT_EQ(platform::readFilePrefix(target, inHand.data(), inHand.size(), got), platform::ReadResult::ok);
    EXPECT_EQ(got, 16u);
    std::ifstream reader(target, std::ios::binary);
    const bool replaced = platform::replaceFile(target, fresh.data(), fresh.size());
    reader.close();
    EXPECT_EQ(readBytes(target), replaced ? fresh : old);
}

TEST(MachineReads, ReadWholeFilesUpToTheirBound) {
    TempDir dir("qmx_machine_");
    const std::string file = dir.file("Kill.wav");
    writeBytes(file, Bytes(1000, 0x42));
    Bytes bytes;
    EXPECT_EQ(platform::readWholeFile(file, bytes, 1000), platform::ReadResult::ok);
    EXPECT_EQ(bytes, Bytes(1000, 0x42));
    EXPECT_EQ(platform::readWholeFile(file, bytes, 999), platform::ReadResult::tooLarge);
    EXPECT_TRUE(bytes.empty()) << "nothing read from a file over the bound";
    EXPECT_EQ(platform::readWholeFile(dir.file("none.wav"), bytes, 1000), platform::ReadResult::cannotOpen);
    EXPECT_NE(platform::readWholeFile(dir.path(), bytes, 1000), platform::ReadResult::ok) << "a folder";

    const platform::FileStatus status = platform::fileStatus(file);
    EXPECT_TRUE(status.exists && status.regular);
    EXPECT_EQ(status.size, 1000);
    EXPECT_FALSE(platform::fileStatus(dir.path()).regular);
    EXPECT_FALSE(platform::fileStatus(dir.file("none.wav")).exists);
}

} // namespace
