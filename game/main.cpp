// The game program: the shared command line (with a random seed), then the
// game. The build names it (game, or qmx as installed) for its usage text.
#include "game.h"

int main(int argc, char** argv) {
    static GameState game;
    return programMain(argc, argv, QMX_PROGRAM_NAME, true, gameProgram(game));
}
