// Fuzz target: an enemy file played. The bytes are body\QMXD_ene 0.dat in
// the tests' tiny data set; the game starts headless, a restless scripted player
// starts normal mode, and stage 0 loads, links and draws that enemy through
// a few hundred frames of grabbing, pulling, sweeping and throwing (and the
// next enemies, when it is torn apart), each frame's trace line written as a
// headless run writes it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game_run.h"
#include "model/enemy_file.h"
#include "plausible_script.h"
#include "script.h"
#include "trace.h"

namespace {

constexpr int kFrames = 300;
constexpr uint32_t kScriptSeed = 7;
constexpr uint32_t kGameSeed = 1;
std::vector<platform::ScriptedEvent> script;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterWorkFolder(WorkFolder::TinyDataSet);
    std::string error;
    if (!parseScript(plausibleScript(ScriptProgram::Game, kScriptSeed, kFrames), script, error)) std::abort();
    prepareGameRuns();
    if (!openTrace("/dev/null")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeInputFile(enemyFileName(0).c_str(), data, size);
    startGameRun(script, kGameSeed);
    for (int frame = 0; frame < kFrames; ++frame) playGameFrame();
    return 0;
}
