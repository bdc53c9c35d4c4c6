// SAVE, LOAD, RESET and the TEST relink, on enemy files in a temporary
// working folder.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands.h"
#include "editor_fixture.h"
#include "model/enemy_file.h"

namespace {

// A relative path inside the temporary working folder; the file number follows a space.
const char kEnemy3[] = "body/QMXD_ene 3.dat";

class EditorCommands : public EditorFolder {
protected:
    // The fixture matches what the editor holds after loading enemy 3: the body read and
    // edit-linked. enemyLoaded is set so that row commands do not wait for a load.
    void SetUp() override {
        EditorFolder::SetUp();
        editor.enemyIndex = 3;
        editor.enemyLoaded = 1;
        loadBody(editor.body, 3);
        linkBodyForEdit(editor.body);
    }
    std::vector<unsigned char> fileBytes(const char* name) const { return readBytes(path(name)); }
    // The bytes a save of the current body should write, kEnemyFileSize long.
    std::vector<unsigned char> encoded() const {
        unsigned char bytes[kEnemyFileSize];
        encodeBody(editor.body, bytes);
        return std::vector<unsigned char>(bytes, bytes + kEnemyFileSize);
    }
    // The selected row's work in a frame with B down.
    void withB() {
        // B is down for exactly one call, so a later call in the same test sees it up.
        keyState[vk::B] = 1;
        runRowCommand(editor, keyState);
        keyState[vk::B] = 0;
    }
};

TEST_F(EditorCommands, SaveWritesTheWholeBodyUnderTheEnemyNumber) {
    editor.enemyIndex = 11; // enemy 3
    editor.body.parts[Body::head].srcX = 123.0f;
    editor.body.parts[Body::head].width = -7.0f;
    withB();
    const std::vector<unsigned char> bytes = fileBytes(kEnemy3);
    // 528 = 12 records × 44 bytes.
    ASSERT_EQ(bytes.size(), 528u);
    EXPECT_EQ(bytes, encoded());

    Body back{};
    decodeBody(back, bytes.data(), bytes.size());
    EXPECT_EQ(back.parts[Body::head].srcX, 123.0f);
    EXPECT_EQ(back.parts[Body::head].width, -7.0f);
    // Life 4 and the soul's hold come from the edit link in SetUp, and the saved file carries
    // them.
    EXPECT_EQ(back.parts[Body::head].life, 4.0f);
    EXPECT_EQ(back.parts[Body::soul].hold, kSoulHold);
}

TEST_F(EditorCommands, SaveIntoAMissingFileCreatesIt) {
    // Failure to remove is ignored; the file only needs to be absent.
    std::remove(path("body/QMXD_ene 0.dat").c_str());
    editor.enemyIndex = 0;
    withB();
    EXPECT_EQ(fileBytes("body/QMXD_ene 0.dat"), encoded());
}

TEST_F(EditorCommands, BDoesNothingOnPartRowsAndTest) {
    const std::vector<unsigned char> before = fileBytes(kEnemy3);
    editor.body.parts[Body::head].srcX = 99.0f;
    const Body edited = editor.body;
    // On every row from the first part row through TEST, B neither writes the file nor changes the
    // body.
    for (int32_t row = kFirstPartRow; row <= kTestRow; ++row) {
        editor.menuSelection = row;
        withB();
    }
    EXPECT_EQ(fileBytes(kEnemy3), before);
    EXPECT_EQ(editor.body.parts[Body::head].srcX, 99.0f);
    EXPECT_EQ(editor.body.parts[Body::leftFoot].srcX, edited.parts[Body::leftFoot].srcX);
}

TEST_F(EditorCommands, NothingWithoutB) {
    const std::vector<unsigned char> before = fileBytes(kEnemy3);
    editor.body.parts[Body::head].srcX = 99.0f;
    for (int32_t row : {kRowSave, kRowLoad, kRowReset}) {
        editor.menuSelection = row;
        runRowCommand(editor, keyState);
    }
    EXPECT_EQ(fileBytes(kEnemy3), before);
    EXPECT_EQ(editor.body.parts[Body::head].srcX, 99.0f);
}

// In the frame in which an arrow changed the enemy, the figure shown is still
// the old one: saving it would overwrite the next enemy's file with it.
TEST_F(EditorCommands, HeldSaveWaitsForTheNextEnemyToLoad) {
    const std::vector<unsigned char> enemy4 = fileBytes("body/QMXD_ene 4.dat");
    editor.body.parts[Body::head].srcX = 55.0f;
    editor.enemyIndex = 4;
    // enemyLoaded 0 marks the frame in which the arrow changed the enemy. SAVE, LOAD and RESET
    // must all do nothing in it.
    editor.enemyLoaded = 0;
    for (int32_t row : {kRowSave, kRowLoad, kRowReset}) {
        editor.menuSelection = row;
        withB();
    }
    EXPECT_EQ(fileBytes("body/QMXD_ene 4.dat"), enemy4);
    EXPECT_EQ(editor.body.parts[Body::head].srcX, 55.0f);
}

TEST_F(EditorCommands, FailedSaveKeepsTheOldFileAndIsToldOnce) {
    const std::vector<unsigned char> before = fileBytes(kEnemy3);
    editor.body.parts[Body::head].srcX = 321.0f;
    LockedFolder lock(path("body"));
    // The test is skipped where the platform will not make a folder unwritable, rather than
    // failing.
    if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";

    testing::internal::CaptureStderr();
    // Three frames with B held must produce exactly one error line, one that names the file.
    for (int frame = 0; frame < 3; ++frame) withB();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(fileBytes(kEnemy3), before);
    EXPECT_TRUE(editor.saveFailureReported);
    EXPECT_NE(err.find("QMXD_ene 3.dat"), std::string::npos) << err;
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err; // exactly one line
}

TEST_F(EditorCommands, LoadReadsTheFileWithoutRelinking) {
    // A file whose soul was stored somewhere no linking would put it.
    Body stored = editor.body;
    // A soul position that no linking would produce shows that loading applies no relink.
    stored.parts[Body::soul].x = 333.0f;
    stored.parts[Body::soul].y = 22.0f;
    stored.parts[Body::head].srcX = 44.0f;
    stored.parts[Body::head].x = 1.5f;
    unsigned char bytes[kEnemyFileSize];
    encodeBody(stored, bytes);
    writeBytes(path(kEnemy3), std::vector<unsigned char>(bytes, bytes + kEnemyFileSize));

    editor.body.parts[Body::rightArm].parent = linkTo(Body::hips); // a link of ours, not the file's
    editor.menuSelection = kRowLoad;
    withB();
    EXPECT_EQ(editor.body.parts[Body::soul].x, 333.0f);
    EXPECT_EQ(editor.body.parts[Body::soul].y, 22.0f);
    EXPECT_EQ(editor.body.parts[Body::head].srcX, 44.0f);
    EXPECT_EQ(editor.body.parts[Body::head].x, 1.5f);
    // Loading takes positions and rectangles from the file but leaves the parent links already in
    // memory.
    EXPECT_EQ(editor.body.parts[Body::rightArm].parent, linkTo(Body::hips));
}

TEST_F(EditorCommands, LoadOfAMissingFileChangesNothing) {
    std::remove(path(kEnemy3).c_str());
    const Body before = editor.body;
    editor.menuSelection = kRowLoad;
    withB();
    // A missing file leaves the body unchanged byte for byte.
    EXPECT_EQ(std::memcmp(&before, &editor.body, sizeof before), 0);
}

TEST_F(EditorCommands, ResetThenTestRelinksAnEmptyFigure) {
    editor.body.parts[Body::soul].x = 50.0f;
    editor.menuSelection = kRowReset;
    withB();
    // RESET empties every rectangle and sets life to 4, but keeps positions.
    for (int i = 0; i < kPartCount; ++i) {
        EXPECT_EQ(editor.body.parts[i].width, 0.0f) << i;
        EXPECT_EQ(editor.body.parts[i].life, 4.0f) << i;
    }
    EXPECT_EQ(editor.body.parts[Body::soul].x, 50.0f); // positions stay until the relink

    editor.relinkArmed = 1; // a frame ran on row 13
    editor.menuSelection = kTestRow;
    // With the relink armed, the TEST row links once. The empty figure puts the soul at (0, 480):
    // arm width 0, and foot edge 480 − 0. Then the relink is disarmed.
    runRowCommand(editor, keyState);
    EXPECT_EQ(editor.relinkArmed, 0);
    EXPECT_EQ(editor.body.parts[Body::soul].x, 0.0f);
    EXPECT_EQ(editor.body.parts[Body::soul].y, 480.0f);

    // Staying on TEST links nothing again.
    editor.body.parts[Body::soul].x = 9.0f;
    // The relink is disarmed, so a second frame on TEST leaves the moved soul where it is.
    runRowCommand(editor, keyState);
    EXPECT_EQ(editor.body.parts[Body::soul].x, 9.0f);
}

} // namespace
