// Fuzz target: the command line both programs share. The bytes are the
// arguments after the program's name, each ended by a zero byte (the last
// one need not be); the parser reads them as the game's main() would, and
// the usage text it prints on a refusal is made.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"game"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    RunOptions options;
    std::string error;
    if (!parseCommandLine(static_cast<int>(words.size()), argv.data(), options, error)) {
        expect(!error.empty(), "a message for a command line not understood");
        expect(!usageText("game", true).empty(), "a usage text");
        return 0;
    }
    expect(!options.headless || options.frames >= 1, "a headless run with its frame count");
    expect(options.display.scale >= 0 && options.display.scale <= 16,
           "a scale of 1 to 16, or 0 when none is given");
    return 0;
}
