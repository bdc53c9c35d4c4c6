// The fault matrix over both programs: every data file missing, empty,
// halved, random bytes, or its header followed by random bytes; the working
// folder read-only; no audio device; no display. Each row ends as the
// programs promise: an image or sound that cannot be read stops the start
// with "<file> ファイルが見つかりません" and exit code 1; anything else plays
// on (a damaged enemy file or high score is read as far as it goes). Never a
// signal, a hang, or a file changed that the run had no business writing.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "locked_folder.h"
#include "model/body.h"
#include "model/data_files.h"
#include "model/enemy_file.h"
#include "model/files.h"
#include "program_run.h"
#include "temp_dir.h"
#include "trace_reader.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using Snapshot = std::map<std::string, Bytes>;

// Every file of the folder with its bytes.
Snapshot snapshot(const std::string& dir) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = readBytes(entry.path());
    return files;
}

// The files that differ between two snapshots, named.
std::string changedFiles(const Snapshot& before, const Snapshot& after) {
    std::string changed;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes) changed += " " + name;
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) changed += " " + name + "(gone)";
    return changed;
}

enum class Kind { Picture, Sound, Enemy, Score };
enum class Damage { Missing, Empty, Halved, Random, HeaderThenRandom };
const Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Halved, Damage::Random,
                           Damage::HeaderThenRandom};

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Halved: return "halved";
    case Damage::Random: return "random bytes";
    default: return "header then random bytes";
    }
}

// A data file, and whether each program reads it in its matrix run (a
// program is run on the files it reads).
struct DataFile {
    std::string name; // as the programs spell it
    Kind kind;
    bool game, editor;
};

// Tests are named by the file (CTest lists them so).
void PrintTo(const DataFile& file, std::ostream* out) { *out << file.name; }

std::vector<DataFile> allDataFiles() {
    std::vector<DataFile> files = {
        {kOpenHandFile, Kind::Picture, true, true},    {kGripHandFile, Kind::Picture, true, true},
        {kHoldMarkFile, Kind::Picture, true, true},    {kBloodStripFile, Kind::Picture, true, true},
        {kCityGroundFile, Kind::Picture, true, false}, {kNestGroundFile, Kind::Picture, true, false},
        {kSlopeGroundFile, Kind::Picture, true, true}, {kHitSoundFile, Kind::Sound, true, false},
        {kHighScoreFile, Kind::Score, true, false},
    };
    for (const char* scream : kScreamFiles) files.push_back({scream, Kind::Sound, true, false});
    for (int n = 0; n < kEnemyCount; ++n) {
        files.push_back({enemySheetName(n), Kind::Picture, true, true});
        files.push_back({enemyFileName(n), Kind::Enemy, true, true});
    }
    return files;
}

// The bytes a header keeps; 0 for files that have none.
std::size_t headerSize(Kind kind) {
    switch (kind) {
    case Kind::Picture: return 54;
    case Kind::Sound: return 44;
    default: return 0;
    }
}

Bytes randomBytes(std::size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out(count);
    for (unsigned char& b : out) b = static_cast<unsigned char>(random());
    return out;
}

// The tiny data set with every enemy's torso out of life, so that the game
// takes the next enemy at each press of the right button; and a high score.
void writeMatrixDataSet(const std::string& dir) {
    writeTinyDataSet(dir);
    for (int n = 0; n < kEnemyCount; ++n) {
        const std::string file = dir + "/" + nativePath(enemyFileName(n).c_str());
        Body body{};
        Bytes bytes = readBytes(file);
        decodeBody(body, bytes.data(), bytes.size());
        body.parts[Body::torso].life = -1.0f;
        encodeBody(body, bytes.data());
        writeBytes(file, bytes);
    }
    Bytes score(44, 0);
    const float best = 12.0f;
    std::memcpy(score.data(), &best, 4);
    writeBytes(dir + "/" + kHighScoreFile, score);
}

// Left click for normal mode, then the right button held: a stage a frame,
// every sheet, enemy file and ground loaded in 24 frames.
const char kGameScript[] = "1 press left\n2 release left\n4 press right\n";
constexpr int kGameFrames = 24;
// The right arrow held: an enemy a frame, every sheet and enemy file.
const char kEditorScript[] = "1 keydown RIGHT\n";
constexpr int kEditorFrames = 12;

class FaultMatrix : public DataFolderTest {
protected:
    TempDir scratch{"qmx_fault_"};

    void SetUp() override {
        DataFolderTest::SetUp();
        writeMatrixDataSet(dir);
    }

    std::string script(const std::string& text) {
        const std::string file = scratch.file("script.txt");
        writeBytes(file, Bytes(text.begin(), text.end()));
        return file;
    }

    ProgramResult runGame(const std::string& text, int frames) {
        return runHeadless(GAME_BINARY, dir, frames, script(text), scratch.file("trace.jsonl"),
                           {"--seed", "1"});
    }
    ProgramResult runEditor(const std::string& text, int frames) {
        return runHeadless(EDITOR_BINARY, dir, frames, script(text), scratch.file("trace.jsonl"));
    }
    std::size_t tracedFrames() { return readTrace(scratch.file("trace.jsonl")).size(); }
};

// --- Every data file, damaged every way ------------------------------------

class DamagedDataFile : public FaultMatrix, public ::testing::WithParamInterface<DataFile> {
protected:
    // Damages the file; false for a damage that does not apply to it.
    bool damage(const DataFile& file, Damage d, const Bytes& original) {
        const std::string at = path(nativePath(file.name.c_str()));
        const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>()(file.name));
        switch (d) {
        case Damage::Missing: fs::remove(at); return true;
        case Damage::Empty: writeBytes(at, {}); return true;
        case Damage::Halved:
            writeBytes(at, Bytes(original.begin(), original.begin() + original.size() / 2));
            return true;
        case Damage::Random: writeBytes(at, randomBytes(original.size(), seed)); return true;
        case Damage::HeaderThenRandom: {
            const std::size_t header = headerSize(file.kind);
            if (header == 0) return false;
            Bytes bytes(original.begin(), original.begin() + header);
            const Bytes rest = randomBytes(original.size() - header, seed);
            bytes.insert(bytes.end(), rest.begin(), rest.end());
            writeBytes(at, bytes);
            return true;
        }
        }
        return false;
    }

    void expectRow(const char* program, const DataFile& file, Damage d, const ProgramResult& r, int frames,
                   const Snapshot& before) {
        const std::string row = std::string(program) + ", " + file.name + " " + damageName(d);
        EXPECT_FALSE(r.timedOut) << row << ": a hang";
        EXPECT_EQ(r.signal, 0) << row << ": ended by signal " << r.signal << "\n" << r.err;
        const bool unreadable = file.kind == Kind::Picture || file.kind == Kind::Sound;
        const bool stops = unreadable && d != Damage::HeaderThenRandom;
        if (stops) {
            EXPECT_EQ(r.exitCode, 1) << row;
            EXPECT_NE(r.err.find(nativePath(file.name.c_str()) + " ファイルが見つかりません"),
                      std::string::npos)
                << row << ": " << r.err;
        } else {
            EXPECT_EQ(r.exitCode, 0) << row << ": " << r.err;
            EXPECT_EQ(r.err, "") << row;
            EXPECT_EQ(tracedFrames(), std::size_t(frames)) << row << ": play does not go on";
        }
        EXPECT_EQ(changedFiles(before, snapshot(dir)), "") << row << ": files changed";
    }
};

TEST_P(DamagedDataFile, StopsWithItsNameOrPlaysOn) {
    const DataFile& file = GetParam();
    const Bytes original = readBytes(path(nativePath(file.name.c_str())));
    ASSERT_FALSE(original.empty()) << file.name;
    for (Damage d : kDamages) {
        writeMatrixDataSet(dir);
        if (!damage(file, d, original)) continue;
        const Snapshot before = snapshot(dir);
        if (file.game) expectRow("game", file, d, runGame(kGameScript, kGameFrames), kGameFrames, before);
        if (file.editor)
            expectRow("editor", file, d, runEditor(kEditorScript, kEditorFrames), kEditorFrames, before);
    }
}

std::string rowName(const ::testing::TestParamInfo<DataFile>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataFile, ::testing::ValuesIn(allDataFiles()), rowName);

// --- A working folder that refuses every write -----------------------------

// One line, naming the file.
void expectOneLineNaming(const std::string& err, const std::string& file) {
    EXPECT_NE(err.find(file), std::string::npos) << err;
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(FaultMatrix, ReadOnlyFolderKeepsEveryFileAndPlaysOn) {
    const Snapshot before = snapshot(dir);
    LockedFolder lockTop(dir);
    LockedFolder lockBody(dir + "/body");
    if (!lockTop.locked() || !lockBody.locked())
        GTEST_SKIP()
            << "cannot make a folder refuse writes here (neither its mode nor the immutable attribute)";

    // A score attack closed with space: the best score cannot be kept.
    ProgramResult r = runGame("1 press right\n2 release right\n610 keydown SPACE\n611 keyup SPACE\n", 615);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tracedFrames(), 615u);
    expectOneLineNaming(r.err, "QMX_j.dat");
    EXPECT_EQ(changedFiles(before, snapshot(dir)), "");

    // The editor's SAVE held for five frames: one line for the lot.
    r = runEditor("1 keydown B\n6 keyup B\n", 8);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tracedFrames(), 8u);
    expectOneLineNaming(r.err, "body/QMXD_ene 0.dat");
    EXPECT_EQ(changedFiles(before, snapshot(dir)), "");
}

// --- The desktop without a sound device or without a display ---------------

// The game on SDL's dummy display, closed by the system (SIGTERM reaches it
// as a quit) after two seconds of play.
ProgramResult playOnTheDesktop(const std::string& dir, const std::vector<std::string>& env) {
    std::vector<std::string> all = {"SDL_VIDEODRIVER=dummy"};
    all.insert(all.end(), env.begin(), env.end());
    StartedProgram game(GAME_BINARY, {"--windowed", "--data", dir}, dir, all);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    game.signal(SIGTERM);
    return game.wait(30);
}

TEST_F(FaultMatrix, NoSoundDeviceThePlayGoesOnSilent) {
    const Snapshot before = snapshot(dir);
    const char* const drivers[] = {
        "SDL_AUDIODRIVER",                // whatever this machine has (no card, no sound server)
        "SDL_AUDIODRIVER=no_such_driver", // a driver that is not there
        "SDL_AUDIODRIVER=dummy",          // SDL's silent device
    };
    for (const char* driver : drivers) {
        const ProgramResult r = playOnTheDesktop(dir, {driver});
        EXPECT_FALSE(r.timedOut) << driver;
        EXPECT_EQ(r.signal, 0) << driver << ": " << r.err;
        EXPECT_EQ(r.exitCode, 1) << driver << ": closed as a player closes it";
        // (ALSA may say on stderr that it found no card.)
        EXPECT_EQ(r.err.find("ファイルが見つかりません"), std::string::npos) << driver << ": " << r.err;
        EXPECT_EQ(r.err.find("No display"), std::string::npos) << driver << ": " << r.err;
    }
    EXPECT_EQ(changedFiles(before, snapshot(dir)), "");
}

TEST_F(FaultMatrix, ATinySlowSoundStopsTheDesktopStartAtOnce) {
    // 4,044 bytes at 1 Hz: converting it for the device asked for 1.4 GB a
    // voice, twelve voices.
    writeBytes(path("wave2/Kill.wav"), wavBytesOf(1, 1, 1, 16, 4000));
    const auto start = std::chrono::steady_clock::now();
    StartedProgram game(GAME_BINARY, {"--windowed", "--data", dir}, dir,
                        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    const ProgramResult r = game.wait(30);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("wave2/Kill.wav ファイルが見つかりません"), std::string::npos) << r.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(FaultMatrix, NoDisplayIsAClearStop) {
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "a console display may answer here";
    const Snapshot before = snapshot(dir);
    const std::vector<std::string> situations[] = {
        {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}, // no window system
        {"SDL_VIDEODRIVER=no_such_driver"},                // a driver that is not there
    };
    for (const char* program : {GAME_BINARY, EDITOR_BINARY}) {
        for (const auto& env : situations) {
            const ProgramResult r = runProgram(program, {"--windowed", "--data", dir}, dir, 30, env);
            EXPECT_EQ(r.exitCode, 1) << program << " " << env[0];
            EXPECT_NE(r.err.find("No display could be opened"), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(changedFiles(before, snapshot(dir)), "");
}

// --- Things planted in the working folder ----------------------------------

// What someone who can write into a shared working folder may leave there:
// links at the names saves once used for their temporary files, FIFOs and
// devices at data names, a sparse giant of a sound, temporaries of ours that
// a killed run left. Each row: the victim a link points at is untouched, no
// hang, and the run ends as it should.
TEST_F(FaultMatrix, PlantedNamesNeitherRedirectAWriteNorHangARead) {
    const std::string victim = scratch.file("victim");
    const Bytes victimBytes(9, 0x5A);
    const std::string scoreAttack = "1 press right\n2 release right\n610 keydown SPACE\n611 keyup SPACE\n";
    enum Program { Game, Editor };
    struct Row {
        const char* name;
        const char* at; // in the working folder
        enum { Link, Fifo, DevZero, Sparse, StaleOfOurs } what;
        Program program;
        std::string script;
        int frames;
        const char* stopsNaming; // nullptr: plays to its end
    } rows[] = {
        {"a link at the high score's old temporary name", "QMX_j.dat.tmp", Row::Link, Game, scoreAttack, 615,
         nullptr},
        {"a link at an enemy file's old temporary name", "body/QMXD_ene 0.dat.tmp", Row::Link, Editor,
         "1 keydown B\n6 keyup B\n", 8, nullptr},
        {"a FIFO as the high score", "QMX_j.dat", Row::Fifo, Game, kGameScript, kGameFrames, nullptr},
        {"a FIFO as an enemy file", "body/QMXD_ene 0.dat", Row::Fifo, Editor, kEditorScript, kEditorFrames,
         nullptr},
        {"a FIFO as a sound", "wave2/Kill.wav", Row::Fifo, Game, kGameScript, kGameFrames, "wave2/Kill.wav"},
        {"a FIFO as a picture", "lion.bmp", Row::Fifo, Editor, kEditorScript, kEditorFrames, "lion.bmp"},
        {"/dev/zero as a sound", "wave2/Kill.wav", Row::DevZero, Game, kGameScript, kGameFrames,
         "wave2/Kill.wav"},
        {"a sparse sound of 1 GiB", "wave2/Kill.wav", Row::Sparse, Game, kGameScript, kGameFrames,
         "wave2/Kill.wav"},
        {"a temporary file of ours a killed run left", "QMX_j.dat.qmx-4194999-0badf00d.tmp", Row::StaleOfOurs,
         Game, kGameScript, kGameFrames, nullptr},
    };
    for (const Row& row : rows) {
        writeMatrixDataSet(dir);
        writeBytes(victim, victimBytes);
        const std::string at = path(row.at);
        fs::remove(at);
        switch (row.what) {
        case Row::Link: fs::create_symlink(victim, at); break;
        case Row::Fifo: ASSERT_EQ(mkfifo(at.c_str(), 0644), 0) << row.name; break;
        case Row::DevZero: fs::create_symlink("/dev/zero", at); break;
        case Row::Sparse:
            writeBytes(at, wavBytesOf(1, 1, 22050, 16, 1000));
            fs::resize_file(at, std::uintmax_t(1) << 30);
            break;
        case Row::StaleOfOurs:
            writeBytes(at, Bytes(7, 0xEE));
            fs::last_write_time(at, fs::file_time_type::clock::now() - std::chrono::hours(1));
            writeBytes(path("notes.tmp"), Bytes(3, 0x01)); // the player's own: kept
            break;
        }
        const ProgramResult r =
            row.program == Game ? runGame(row.script, row.frames) : runEditor(row.script, row.frames);
        EXPECT_FALSE(r.timedOut) << row.name << ": a hang";
        EXPECT_EQ(r.signal, 0) << row.name << ": " << r.err;
        EXPECT_EQ(readBytes(victim), victimBytes) << row.name << ": written through the link";
        if (row.stopsNaming) {
            EXPECT_EQ(r.exitCode, 1) << row.name;
            EXPECT_NE(r.err.find(std::string(row.stopsNaming) + " ファイルが見つかりません"),
                      std::string::npos)
                << row.name << ": " << r.err;
        } else {
            EXPECT_EQ(r.exitCode, 0) << row.name << ": " << r.err;
            EXPECT_EQ(tracedFrames(), std::size_t(row.frames)) << row.name;
        }
        if (row.what == Row::Link) {
            EXPECT_TRUE(fs::is_symlink(at)) << row.name << ": the planted link is left as it is";
            const std::string saved =
                row.program == Game ? path(kHighScoreFile) : path("body/QMXD_ene 0.dat");
            EXPECT_FALSE(fs::is_symlink(saved)) << row.name << ": the saved file became a link";
            EXPECT_TRUE(fs::is_regular_file(saved)) << row.name;
        }
        if (row.what == Row::StaleOfOurs) {
            EXPECT_FALSE(fs::exists(at)) << row.name << ": still there";
            EXPECT_TRUE(fs::exists(path("notes.tmp"))) << row.name << ": a file not ours was removed";
            fs::remove(path("notes.tmp"));
        }
        fs::remove(at);
    }
}

} // namespace
