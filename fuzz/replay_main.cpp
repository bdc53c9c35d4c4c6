// A fuzz target without libFuzzer: runs the target's LLVMFuzzerTestOneInput
// once over each file named on the command line, or over each file of a
// named folder in the order of their names, as the libFuzzer binary runs a
// corpus. The tests replay the kept findings and the seeds with it in every
// build (gcc, and AddressSanitizer), so an input that once failed is checked
// without clang.
//
// A run that asks for far more memory than any input needs is a finding too
// (the libFuzzer runs stop it with -malloc_limit_mb): under
// AddressSanitizer one allocation above the limit stops the program, else
// the peak resident size is checked after each input.
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QMX_REPLAY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QMX_REPLAY_ASAN 1
#endif

// The most memory a target may ask for, as the fuzz runs allow it.
#define QMX_REPLAY_MEMORY_LIMIT_MB 256

#ifdef QMX_REPLAY_ASAN
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
#endif

namespace {

#ifdef QMX_REPLAY_ASAN
// The allocator enforces the limit; the resident size, shadow and
// quarantine included, says nothing about the program's own.
long peakResidentMb() { return 0; }
#else
long peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
#endif

// The files to run: each file argument, and the files of each folder argument.
bool collectInputs(int argc, char** argv, std::vector<fs::path>& inputs) {
    for (int i = 1; i < argc; ++i) {
        // Absolute: a target's initialisation may change the working folder.
        std::error_code error;
        const fs::path path = fs::absolute(argv[i], error);
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(path, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(path, error)) {
            inputs.push_back(path);
        } else {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    if (argc < 2 || !collectInputs(argc, argv, inputs)) {
        std::fprintf(stderr, "usage: %s FILE|FOLDER...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    const long baseMb = peakResidentMb();
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 2;
        }
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        std::printf("replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        if (peakResidentMb() - baseMb > QMX_REPLAY_MEMORY_LIMIT_MB) {
            std::fprintf(stderr, "replay: %s made the peak memory grow by %ld MB (limit %d MB)\n",
                         input.c_str(), peakResidentMb() - baseMb, QMX_REPLAY_MEMORY_LIMIT_MB);
            return 1;
        }
    }
    std::printf("replay: %zu inputs, none failed\n", inputs.size());
    return 0;
}
