// Fuzz target: the high-score file. The bytes are QMX_j.dat in the tests' tiny
// data set; the game starts headless and reads it, shows it on the title,
// a right click starts a score attack, the run's time runs out, space
// closes it and the best score is settled and written back; the title then
// shows it again. The file written must hold exactly the record the game
// kept.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "game_run.h"
#include "highscore.h"
#include "model/data_files.h"
#include "model/files.h"

namespace {

using platform::Event;
using platform::ScriptedEvent;

// Frame 2 the click, frame 20 space; the clock is wound on at frame 6.
constexpr int kClickFrame = 2, kWindFrame = 6, kSpaceFrame = 20, kFrames = 25;

ScriptedEvent button(int frame, bool pressed) {
    ScriptedEvent e{frame, {}};
    e.event.kind = Event::Mouse;
    e.event.slot = platform::MouseSlot::Right;
    e.event.data = pressed ? platform::kButtonPressed : 0;
    return e;
}

ScriptedEvent space(int frame, bool down) {
    ScriptedEvent e{frame, {}};
    e.event.kind = down ? Event::KeyDown : Event::KeyUp;
    e.event.key = platform::vk::Space;
    return e;
}

const std::vector<ScriptedEvent> script = {button(kClickFrame, true), button(kClickFrame + 1, false),
                                           space(kSpaceFrame, true), space(kSpaceFrame + 1, false)};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterWorkFolder(WorkFolder::TinyDataSet);
    prepareGameRuns();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeInputFile(kHighScoreFile, data, size);
    startGameRun(script, 1);
    for (int frame = 0; frame < kFrames; ++frame) {
        // The 600 frames of the clock read nothing from the file: skip
        // most of them.
        if (frame == kWindFrame) gameState.scoreRecord.elapsed = 29.8f;
        playGameFrame();
    }
    expect(gameState.gameMode == GameMode::Title, "the closed run back on the title");
    unsigned char written[sizeof(ScoreRecord) + 1];
    expect(readFilePrefix(kHighScoreFile, written, sizeof written) == long(sizeof(ScoreRecord)),
           "a high-score file of 44 bytes");
    ScoreRecord record{};
    readHighScore(record);
    expect(std::memcmp(&record, &gameState.scoreRecord, sizeof record) == 0,
           "the high-score file to hold the record the game kept");
    return 0;
}
