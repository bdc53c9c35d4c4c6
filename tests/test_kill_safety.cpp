// Saves that a kill cannot tear: the editor killed with SIGKILL at random
// moments while B is held on SAVE (it saves every frame), and the game
// killed while it writes the high score at the close of a score attack. A
// shim (support/slow_fsync.c, by LD_PRELOAD) makes every fsync slow, so the
// kills land in the middle of saves, and notes each fsync and rename. Every
// time, the file on disk must be whole, the old one or the new one; a temp
// file a kill leaves is gone after the next save that completes; the folder
// is synced after the rename. QMX_KILL_ROUNDS sets the kills per program
// (docs/reliability.md has a longer run).
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "platform/machine.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

// The temporary files of our naming beside `target`.
std::vector<std::string> temporariesOf(const std::string& target) {
    std::vector<std::string> found;
    namespace fs = std::filesystem;
    const std::string base = fs::path(target).filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(target).parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(base + ".", 0) == 0 && platform::isTemporaryName(name)) found.push_back(name);
    }
    return found;
}

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

constexpr int kFsyncDelayUs = 3000;
// Kills fall from the start of the first fsync to well past the end of the
// save (two slowed fsyncs), so every step of it is hit.
constexpr int kKillSpreadUs = 8000;

int killRounds() {
    const char* text = std::getenv("QMX_KILL_ROUNDS");
    return text ? std::atoi(text) : QMX_KILL_ROUNDS_DEFAULT;
}

Bytes highScore(float score, float elapsed, float timeUp) {
    Bytes out(44, 0x5A);
    std::memcpy(out.data(), &score, 4);
    std::memcpy(out.data() + 4, &elapsed, 4);
    std::memcpy(out.data() + 8, &timeUp, 4);
    return out;
}

std::vector<std::string> logLines(const std::string& log) {
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One program that saves one file: how to run it until it saves, and how to
// run it through a save to its end.
struct Saver {
    const char* name;
    const char* program;
    std::string file;           // as the program names it, relative to the folder
    std::string killedScript;   // saves, then goes on without end
    std::string finishedScript; // saves once or more, then ends well
    int finishedFrames;
    std::vector<std::string> extra; // more arguments
};

struct Tally {
    int old = 0, fresh = 0, tempLeft = 0;
};

class KillSafety : public DataFolderTest {
protected:
    TempDir scratch{"qmx_kill_"};
    const std::string log = scratch.file("fsync.log");
    std::mt19937 random{20240611u};

    std::vector<std::string> shimEnv(int delayUs) const {
        const char* asan = std::getenv("ASAN_OPTIONS");
        // The shim comes before the sanitizer's runtime in the load order.
        const std::string asanOptions = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
        return {std::string("LD_PRELOAD=") + SLOW_FSYNC_SHIM, "QMX_FSYNC_LOG=" + log,
                "QMX_FSYNC_DELAY_US=" + std::to_string(delayUs), "ASAN_OPTIONS=" + asanOptions};
    }

    std::vector<std::string> args(const Saver& s, const std::string& script, int frames) const {
        std::vector<std::string> a = {"--headless", "--frames", std::to_string(frames), "--data", dir,
                                      "--script",   script};
        a.insert(a.end(), s.extra.begin(), s.extra.end());
        return a;
    }

    std::string writeScript(const std::string& name, const std::string& text) {
        const std::string file = scratch.file(name);
        writeBytes(file, Bytes(text.begin(), text.end()));
        return file;
    }

    // Waits until the program's first fsync has begun; false after 60 s.
    bool waitForFirstFsync() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::error_code error;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::file_size(log, error) > 0 && !error) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // What the file holds after the save ran to its end, untouched.
    Bytes savedOnce(const Saver& s, const Bytes& old) {
        writeBytes(path(s.file), old);
        const ProgramResult r = runProgram(
            s.program, args(s, writeScript("finished.txt", s.finishedScript), s.finishedFrames), dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return readBytes(path(s.file));
    }

    // Kills the saving program `rounds` times at random moments of its save.
    Tally killDuringSaves(const Saver& s, const Bytes& old, const Bytes& fresh, int rounds) {
        Tally tally;
        const std::string script = writeScript("killed.txt", s.killedScript);
        std::uniform_int_distribution<int> spread(0, kKillSpreadUs);
        for (int round = 0; round < rounds; ++round) {
            writeBytes(path(s.file), old);
            fs::remove(log);
            StartedProgram run(s.program, args(s, script, 1000000), dir, shimEnv(kFsyncDelayUs));
            if (!waitForFirstFsync()) {
                ADD_FAILURE() << s.name << ": no save began in round " << round;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(spread(random)));
            run.signal(SIGKILL);
            const ProgramResult r = run.wait(30);
            EXPECT_EQ(r.signal, SIGKILL) << s.name << " round " << round << ": " << r.err;
            const Bytes onDisk = readBytes(path(s.file));
            if (onDisk == old)
                ++tally.old;
            else if (onDisk == fresh)
                ++tally.fresh;
            else
                ADD_FAILURE() << s.name << " round " << round << ": a torn file of " << onDisk.size()
                              << " bytes";
            if (!temporariesOf(path(s.file)).empty()) ++tally.tempLeft;
        }
        std::printf("%s: %d kills during saves: %d left the old file, %d the new one, %d a temp file\n",
                    s.name, rounds, tally.old, tally.fresh, tally.tempLeft);
        return tally;
    }

    // A save that runs to its end after a kill: the temp file the kill left
    // is gone, the new file is in place, and the folder was synced after
    // the rename.
    void expectCleanSaveAfterKill(const Saver& s, const Bytes& old, const Bytes& fresh) {
        const std::string target = path(s.file);
        writeBytes(target, old);
        // As a kill leaves it: a temporary file of a program that no longer
        // runs (no pid is that high), written before the next run starts.
        const std::string stale = target + ".qmx-4194999-0badf00d.tmp";
        writeBytes(stale, Bytes(7, 0xEE));
        fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(5));
        fs::remove(log);
        const ProgramResult r =
            runProgram(s.program, args(s, writeScript("finished.txt", s.finishedScript), s.finishedFrames),
                       dir, 60, shimEnv(0));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readBytes(target), fresh) << s.name;
        EXPECT_FALSE(fs::exists(stale)) << s.name << ": the stale temp file is still there";
        EXPECT_TRUE(temporariesOf(target).empty()) << s.name << ": a temp file is left";

        const std::string file = fs::canonical(target).string();
        const std::string folder = fs::path(file).parent_path().string();
        const std::vector<std::string> lines = logLines(log);
        int renames = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != "rename " + file) continue;
            ++renames;
            ASSERT_GE(i, 1u);
            const std::string synced = lines[i - 1];
            EXPECT_TRUE(synced.rfind("fsync " + file + ".", 0) == 0 &&
                        platform::isTemporaryName(fs::path(synced).filename().string()))
                << s.name << ": the data is synced before the rename, not " << synced;
            ASSERT_LT(i + 2, lines.size()) << s.name << ": nothing synced after the rename";
            EXPECT_EQ(lines[i + 1], "begin " + folder) << s.name;
            EXPECT_EQ(lines[i + 2], "fsync " + folder) << s.name << ": the folder is synced after the rename";
        }
        EXPECT_GE(renames, 1) << s.name << ": no save seen in\n" << readBytes(log).size() << " bytes of log";
    }

    void checkKillSafety(const Saver& s, const Bytes& old) {
        const Bytes fresh = savedOnce(s, old);
        ASSERT_NE(fresh, old) << s.name << ": the save must change the file for the test to tell them apart";
        const Tally tally = killDuringSaves(s, old, fresh, killRounds());
        // Kills at the start of a save keep the old file, later ones the new.
        if (killRounds() >= 50) {
            EXPECT_GT(tally.old, 0) << s.name;
            EXPECT_GT(tally.fresh, 0) << s.name;
        }
        expectCleanSaveAfterKill(s, old, fresh);
    }
};

// Head row, the head's rectangle from (100, 50) to (160, 120), back up to
// SAVE and B held down.
const char kMarkHeadThenSave[] =
    "0 keydown DOWN\n0 keydown DOWN\n0 keydown DOWN\n0 keyup DOWN\n"
    "1 move -100 -150\n1 press left\n2 release left\n"
    "3 move 60 70\n3 press right\n4 release right\n"
    "5 keydown UP\n5 keydown UP\n5 keydown UP\n5 keyup UP\n"
    "6 keydown B\n";

// Score attack, closed with space once its 30 seconds are over.
const char kCloseAScoreAttack[] = "1 press right\n2 release right\n610 keydown SPACE\n611 keyup SPACE\n";

} // namespace

TEST_F(KillSafety, EditorKilledWhileSaving) {
    const Saver editor{"editor",
                       EDITOR_BINARY,
                       "body/QMXD_ene 0.dat",
                       kMarkHeadThenSave,
                       std::string(kMarkHeadThenSave) + "8 keyup B\n",
                       10,
                       {}};
    checkKillSafety(editor, readBytes(path(editor.file)));
}

TEST_F(KillSafety, GameKilledWhileWritingTheHighScore) {
    const Saver game{"game", GAME_BINARY,    "QMX_j.dat", kCloseAScoreAttack, kCloseAScoreAttack,
                     615,    {"--seed", "1"}};
    checkKillSafety(game, highScore(5.0f, 1.0f, 0.0f));
}
