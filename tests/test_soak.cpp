// Soak runs: each program plays QMX_SOAK_FRAMES frames (20,000: over 16
// minutes of play) of a restless but plausible player's input on a copy of
// the generated data set, headless: the game in score attack (play, the
// next enemies, each run closed into the high score and a new one started),
// the editor through its menu, enemies, rectangles, SAVE, LOAD and RESET.
// Under the asan preset this is the long look for memory errors, leaks and
// undefined behaviour that no short test reaches; in every preset it checks
// that the run ends well and leaves its files whole. (Memory use over a
// million frames is measured by bench/soak.py, see docs/reliability.md.)
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "model/enemy_file.h"
#include "model/files.h"
#include "plausible_script.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class Soak : public ::testing::Test {
protected:
    TempDir folder{"qmx_soak_"};
    const std::string dir = folder.file("data");

    void SetUp() override { fs::copy(QMX_DATA_DIR, dir, fs::copy_options::recursive); }

    void soak(const char* program, ScriptProgram kind, bool scoreAttack,
              std::vector<std::string> extra = {}) {
        const std::string text = plausibleScript(kind, 7, QMX_SOAK_FRAMES, scoreAttack);
        const std::string script = folder.file("script.txt");
        writeBytes(script, std::vector<unsigned char>(text.begin(), text.end()));
        const ProgramResult r = runHeadless(program, dir, QMX_SOAK_FRAMES, script, "", extra);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.signal, 0) << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        expectFilesWhole();
    }

    // The enemy files and the high score as long as they must be; no temp
    // file left.
    void expectFilesWhole() {
        for (int n = 0; n < kEnemyCount; ++n) {
            const std::string file = dir + "/" + nativePath(enemyFileName(n).c_str());
            EXPECT_EQ(fs::file_size(file), std::uintmax_t(kEnemyFileSize)) << file;
        }
        const fs::path score = fs::path(dir) / "QMX_j.dat";
        if (fs::exists(score)) {
            EXPECT_EQ(fs::file_size(score), 44u);
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
};

} // namespace

TEST_F(Soak, GameInScoreAttack) { soak(GAME_BINARY, ScriptProgram::Game, true, {"--seed", "7"}); }

TEST_F(Soak, Editor) { soak(EDITOR_BINARY, ScriptProgram::Editor, false); }
