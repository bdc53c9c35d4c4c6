// The game program: the shared command line (with a random seed), then the game.
#include "game.h"

int main(int argc, char** argv) { return programMain(argc, argv, "game", true, runGame); }
