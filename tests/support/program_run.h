// Runs a program binary the way a player's shell would, for end-to-end
// tests: in a given working folder, with arguments and extra environment,
// capturing its exit code, standard output and standard error, and killing
// it after a timeout. A test that must stop a program itself (a player's
// close, a power cut) starts it as a StartedProgram and signals it.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1; // the exit status; -1 when ended by a signal or not started
    int signal = 0;    // the signal that ended it, 0 when it exited
    bool timedOut = false;
    std::string out; // standard output
    std::string err; // standard error
};

// A program running in its own process group. Killed with SIGKILL if it is
// still running when the object goes.
class StartedProgram {
public:
    // `env` holds "NAME=value" entries set (or, for "NAME" alone, unset) for
    // the program on top of the test's own environment.
    StartedProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workDir, const std::vector<std::string>& env = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Sends `sig` to the program (and anything it started).
    void signal(int sig);
    // Waits for the end, at most `timeoutSeconds` (then SIGKILL and
    // timedOut); the outputs are read once it has ended.
    ProgramResult wait(int timeoutSeconds = 60);

private:
    struct Captures;
    std::unique_ptr<Captures> captures_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, int timeoutSeconds = 60,
                         const std::vector<std::string>& env = {});

// A headless run: --headless --frames N --data DIR, plus --script and
// --trace when they are given (non-empty), plus any further arguments.
// The program runs in `dir`, which is also the data folder.
ProgramResult runHeadless(const std::string& program, const std::string& dir, int frames,
                          const std::string& script = "", const std::string& trace = "",
                          const std::vector<std::string>& extra = {});
