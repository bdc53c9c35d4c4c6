// make_script game|editor SEED FRAMES [--score-attack]: prints a plausible
// input script (see plausible_script.h). Used by the replay check.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plausible_script.h"

int main(int argc, char** argv) {
    if (argc < 4 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "editor") != 0)) {
        std::fprintf(stderr, "usage: make_script game|editor SEED FRAMES [--score-attack]\n");
        return 2;
    }
    const ScriptProgram program =
        std::strcmp(argv[1], "game") == 0 ? ScriptProgram::Game : ScriptProgram::Editor;
    const bool scoreAttack = argc > 4 && std::strcmp(argv[4], "--score-attack") == 0;
    const uint32_t seed = uint32_t(std::strtoul(argv[2], nullptr, 10));
    std::fputs(plausibleScript(program, seed, std::atoi(argv[3]), scoreAttack).c_str(), stdout);
    return 0;
}
