// What a hostile or careless folder can plant where the programs read and
// write their own files (POSIX: links, FIFOs, devices, sparse files): a save
// never writes through a planted name, a new file never takes a name that is
// there, stale temporaries of ours go and nothing else does, and a read of a
// data file takes regular files only, by their size before their body.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data_fixture.h"
#include "platform/machine.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

std::vector<std::string> temporariesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (platform::isTemporaryName(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(PlantedFiles, ASaveNeverWritesThroughAPlantedName) {
    // Links planted at the names the saves used before (a fixed ".tmp"), to
    // a victim and to a file not yet there, and a folder in the way.
    struct Case {
        const char* name;
        const char* target;
        const char* plantedAt; // beside the target
        bool dangling;
    } cases[] = {
        {"the high score, a link to a victim", "QMX_j.dat", "QMX_j.dat.tmp", false},
        {"an enemy file, a link to a victim", "QMX_ene 0.dat", "QMX_ene 0.dat.tmp", false},
        {"a copied picture, a link to a victim", "lion.bmp", "lion.bmp.tmp", false},
        {"a link to a file not yet there", "QMX_j.dat", "QMX_j.dat.tmp", true},
    };
    for (const Case& c : cases) {
        TempDir dir("qmx_planted_");
        const std::string victim = dir.file("victim"), target = dir.file(c.target);
        if (!c.dangling) writeBytes(victim, Bytes(7, 0xAA));
        fs::create_symlink(victim, dir.file(c.plantedAt));
        writeBytes(target, Bytes(44, 0x01));
        const Bytes fresh(44, 0x02);
        ASSERT_TRUE(platform::replaceFile(target, fresh.data(), fresh.size())) << c.name;
        EXPECT_EQ(readBytes(target), fresh) << c.name;
        EXPECT_FALSE(fs::is_symlink(target)) << c.name;
        EXPECT_TRUE(fs::is_symlink(dir.file(c.plantedAt))) << c.name << ": the planted link is left alone";
        if (c.dangling) {
            EXPECT_FALSE(fs::exists(victim)) << c.name << ": a file was made through the link";
        } else {
            EXPECT_EQ(readBytes(victim), Bytes(7, 0xAA)) << c.name << ": the victim was written";
        }
        EXPECT_TRUE(temporariesIn(dir.path()).empty()) << c.name;
    }
}

TEST(PlantedFiles, ANewFileNeverTakesANameThatIsThere) {
    TempDir dir("qmx_planted_");
    const Bytes png(100, 0x50);
    struct Case {
        const char* name;
        void (*plant)(const std::string& at, const std::string& victim);
    } cases[] = {
        {"a file", [](const std::string& at, const std::string&) { writeBytes(at, Bytes(3, 0x01)); }},
        {"a link to a victim",
         [](const std::string& at, const std::string& v) { fs::create_symlink(v, at); }},
        {"a dangling link",
         [](const std::string& at, const std::string&) { fs::create_symlink("nowhere", at); }},
        {"a folder", [](const std::string& at, const std::string&) { fs::create_directory(at); }},
    };
    const std::string victim = dir.file("victim");
    writeBytes(victim, Bytes(7, 0xAA));
    for (const Case& c : cases) {
        const std::string at = dir.file(std::string("shot ") + c.name + ".png");
        c.plant(at, victim);
        bool taken = false;
        EXPECT_FALSE(platform::createNewFile(at, png.data(), png.size(), taken)) << c.name;
        EXPECT_TRUE(taken) << c.name;
    }
    EXPECT_EQ(readBytes(victim), Bytes(7, 0xAA));
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));
    EXPECT_TRUE(temporariesIn(dir.path()).empty());

    bool taken = true;
    ASSERT_TRUE(platform::createNewFile(dir.file("free.png"), png.data(), png.size(), taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(readBytes(dir.file("free.png")), png);
}

TEST(PlantedFiles, TwoWritersNeverClaimOneName) {
    // Two writers saving as fast as they can under the names of one second,
    // each taking the next free one: every file is one writer's, whole.
    TempDir dir("qmx_planted_");
    constexpr int kEach = 60;
    auto writer = [&dir](unsigned char mark, std::vector<std::string>* claimed) {
        const Bytes bytes(5000, mark);
        int n = 1; // each writer goes on from the last name it saw taken
        for (int shot = 0; shot < kEach; ++shot) {
            for (bool taken = true; taken; ++n) {
                const std::string name = dir.file("2026-12-12_21-00-00-" + std::to_string(n) + ".png");
                if (platform::createNewFile(name, bytes.data(), bytes.size(), taken))
                    claimed->push_back(name);
            }
        }
    };
    std::vector<std::string> a, b;
    std::thread first(writer, 0xA1, &a), second(writer, 0xB2, &b);
    first.join();
    second.join();
    ASSERT_EQ(a.size() + b.size(), std::size_t(2 * kEach));
    for (const auto& [names, mark] : {std::make_pair(&a, 0xA1), std::make_pair(&b, 0xB2)})
        for (const std::string& name : *names) EXPECT_EQ(readBytes(name), Bytes(5000, mark)) << name;
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a name claimed twice";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2 * kEach);
}

TEST(PlantedFiles, StaleTemporariesOfOursGoAndNothingElse) {
    TempDir dir("qmx_planted_");
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        const char* name;
        bool old, removed;
    } cases[] = {
        {"QMX_j.dat.qmx-4194999-0badf00d.tmp", true, true},      // a killed run's (no such pid)
        {"lion.bmp.qmx-4194999-00000001.tmp", false, false},     // newer than the sweep
        {"QMX_j.dat.qmx-1-0badf00d.tmp", true, false},           // its program runs (pid 1)
        {"QMX_j.dat.tmp", true, false},                          // not our naming
        {"notes.tmp", true, false},                              // the player's own
        {"QMX_j.dat.qmx-4194999-0badf00.tmp", true, false},      // one digit short
        {"QMX_j.dat.qmx-4194999-0badf00d.tmp.png", true, false}, // not ours either
    };
    for (const Case& c : cases) {
        writeBytes(dir.file(c.name), Bytes(3, 0x01));
        if (c.old) fs::last_write_time(dir.file(c.name), anHourAgo);
    }
    const int64_t sweep = platform::fileClockNowNs() - int64_t(60) * 1000000000;
    EXPECT_EQ(platform::removeStaleTemporaries(dir.path(), sweep), 1);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.file(c.name)), !c.removed) << c.name;
}

TEST(PlantedFiles, ReadsTakeRegularFilesOnlyAndCheckTheSizeFirst) {
    TempDir dir("qmx_planted_");
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir.file("zero"));
    fs::create_directory(dir.file("folder"));
    {
        // A sparse file of 1 GiB: reading it would take a gigabyte.
        std::ofstream sparse(dir.file("sparse.wav"), std::ios::binary);
    }
    fs::resize_file(dir.file("sparse.wav"), std::uintmax_t(1) << 30);
    struct Case {
        const char* name;
        platform::ReadResult whole, prefix;
    } cases[] = {
        {"fifo", platform::ReadResult::notRegular, platform::ReadResult::notRegular},
        {"zero", platform::ReadResult::notRegular, platform::ReadResult::notRegular},
        {"folder", platform::ReadResult::notRegular, platform::ReadResult::notRegular},
        {"sparse.wav", platform::ReadResult::tooLarge, platform::ReadResult::ok},
        {"missing", platform::ReadResult::cannotOpen, platform::ReadResult::cannotOpen},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        EXPECT_EQ(platform::readWholeFile(dir.file(c.name), bytes, 16u << 20), c.whole) << c.name;
        EXPECT_TRUE(bytes.empty()) << c.name;
        unsigned char head[44];
        std::size_t got = 99;
        EXPECT_EQ(platform::readFilePrefix(dir.file(c.name), head, sizeof head, got), c.prefix) << c.name;
    }
}

} // namespace
