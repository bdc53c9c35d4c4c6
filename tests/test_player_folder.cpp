// The folder a program works in without --data: the player's folder under
// XDG_DATA_HOME or HOME, its filling from the installed data set (what is
// missing is copied, what is there is kept), and the choice between the
// current folder, the build's data folder and the player's folder.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "data_folder.h"
#include "locked_folder.h"
#include "player_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Sets (or unsets, with nullopt) an environment variable for the test's
// lifetime.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Every file under `dir` with its bytes.
std::map<std::string, Bytes> filesUnder(const std::string& dir) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = readBytes(entry.path().string());
    return files;
}

class PlayerFolderTest : public DataFolderTest {
protected:
    PlayerFolderTest() : DataFolderTest(Contents::Empty) {}
};

} // namespace

TEST(PlayerFolder, FollowsXdgDataHomeElseHome) {
    const std::optional<std::string> unset;
    const struct {
        std::optional<std::string> xdg, home;
        const char* folder; // null: no folder can be found
    } cases[] = {
        {std::string("/x/data"), std::string("/h"), "/x/data/qmx"},
        {unset, std::string("/h"), "/h/.local/share/qmx"},
        {std::string(""), std::string("/h"), "/h/.local/share/qmx"},         // empty: as if unset
        {std::string("rel/data"), std::string("/h"), "/h/.local/share/qmx"}, // relative: ignored
        {std::string("/x"), unset, "/x/qmx"},
        {unset, unset, nullptr},
        {unset, std::string(""), nullptr},
    };
    for (const auto& c : cases) {
        const EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        std::string folder, error;
        const bool found = playerFolder(folder, error);
        SCOPED_TRACE(c.xdg.value_or("(unset)") + " " + c.home.value_or("(unset)"));
        ASSERT_EQ(found, c.folder != nullptr) << error;
        if (found)
            EXPECT_EQ(folder, c.folder);
        else
            EXPECT_NE(error.find("HOME"), std::string::npos) << error;
    }
}

TEST_F(PlayerFolderTest, FillCopiesWhatIsMissingAndKeepsWhatIsThere) {
    const std::string source = path("installed"), target = path("home/qmx");
    writeBytes(source + "/a.bmp", Bytes{1, 2, 3});
    writeBytes(source + "/body/QMXD_ene 0.dat", Bytes(528, 7));
    writeBytes(source + "/wave2/deep/x.wav", Bytes{9});
    writeBytes(source + "/empty.dat", Bytes{});
    // The player's own: an edited enemy, a high score the install lacks.
    writeBytes(target + "/body/QMXD_ene 0.dat", Bytes(528, 1));
    writeBytes(target + "/QMX_j.dat", Bytes(44, 5));
    const auto installed = filesUnder(source);

    for (int start = 0; start < 2; ++start) {
        std::string error;
        ASSERT_TRUE(fillMissingFiles(source, target, error)) << error;
        const std::map<std::string, Bytes> expected = {
            {"a.bmp", {1, 2, 3}},        {"body/QMXD_ene 0.dat", Bytes(528, 1)},
            {"wave2/deep/x.wav", {9}},   {"empty.dat", {}},
            {"QMX_j.dat", Bytes(44, 5)},
        };
        EXPECT_EQ(filesUnder(target), expected) << "start " << start; // no temporary file left either
        EXPECT_EQ(filesUnder(source), installed);
    }
    // A file the player deleted comes back at the next start.
    fs::remove(target + "/a.bmp");
    std::string error;
    ASSERT_TRUE(fillMissingFiles(source, target, error)) << error;
    EXPECT_EQ(readBytes(target + "/a.bmp"), (Bytes{1, 2, 3}));
}

TEST_F(PlayerFolderTest, FillThatCannotWriteSaysWhere) {
    const std::string source = path("installed");
    writeBytes(source + "/a.bmp", Bytes{1});
    writeBytes(source + "/gnd/b.bmp", Bytes{2});
    std::string error;
    // A file stands where the folder should be made.
    writeBytes(path("blocked"), Bytes{0});
    EXPECT_FALSE(fillMissingFiles(source, path("blocked/qmx"), error));
    EXPECT_NE(error.find(path("blocked/qmx")), std::string::npos) << error;

    // A folder that refuses new files: the copy fails, nothing half-written stays.
    fs::create_directories(path("locked/gnd"));
    {
        LockedFolder lock(path("locked/gnd"));
        if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";
        error.clear();
        EXPECT_FALSE(fillMissingFiles(source, path("locked"), error));
        EXPECT_NE(error.find("gnd/b.bmp"), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_empty(path("locked/gnd")));
    EXPECT_FALSE(fillMissingFiles(path("no such folder"), path("locked"), error));
}

// The install folders the build was configured with, under the prefix
// (games and share/games/qmx by default).
const std::string kInstallBin = std::string("prefix/") + QMX_INSTALL_BINDIR + "/";

TEST_F(PlayerFolderTest, ChoosesTheBuildsFolderOrThePlayersFolder) {
    // An install: <prefix>/games holds the program, the data set lies where
    // the build says.
    const std::string program = path(kInstallBin);
    const std::string installed = installedDataFolder(program);
    EXPECT_EQ(fs::path(installed).lexically_relative(path("prefix")).string(), QMX_INSTALL_DATADIR);
    const EnvVar xdg("XDG_DATA_HOME", path("xdg"));

    std::string folder, error;
    // Nothing anywhere: the build's folder beside the program, as always.
    fs::create_directories(program);
    ASSERT_TRUE(chooseDataFolder(program, folder, error)) << error;
    EXPECT_EQ(folder, path(kInstallBin + "data"));

    writeTinyDataSet(installed);
    ASSERT_TRUE(chooseDataFolder(program, folder, error)) << error;
    EXPECT_EQ(folder, path("xdg/qmx"));
    EXPECT_EQ(filesUnder(folder), filesUnder(installed));

    // A data set beside the program is a build's: it wins.
    writeTinyDataSet(program + "data");
    ASSERT_TRUE(chooseDataFolder(program, folder, error)) << error;
    EXPECT_EQ(folder, path(kInstallBin + "data"));

    // The current folder holding the data set wins over both.
    writeTinyDataSet(dir);
    ASSERT_TRUE(chooseDataFolder(program, folder, error)) << error;
    EXPECT_EQ(fs::path(folder), fs::current_path());
}

TEST_F(PlayerFolderTest, APlayersFolderThatCannotBeMadeIsAnError) {
    const std::string program = path(kInstallBin);
    fs::create_directories(program);
    writeTinyDataSet(installedDataFolder(program));
    writeBytes(path("file"), Bytes{0});
    const EnvVar xdg("XDG_DATA_HOME", path("file"));
    std::string folder, error;
    EXPECT_FALSE(chooseDataFolder(program, folder, error));
    EXPECT_NE(error.find("cannot fill the folder for your files " + path("file/qmx")), std::string::npos)
        << error;
}
