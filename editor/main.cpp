// The editor program: the shared command line, then the editor.
#include "editor.h"

int main(int argc, char** argv) { return programMain(argc, argv, "editor", false, runEditor); }
