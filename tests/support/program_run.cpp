/*
 * Runs a program in a forked child that sets its environment, working folder and outputs before
 * exec, and lets the parent wait with a deadline. Standard output and error go to two unnamed
 * temporary files held by the parent; the child writes through the inherited descriptors, and wait
 * reads both files back only after the child has ended. The child leads its own process group, so
 * kill on the negative pid also reaches whatever it started.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A file without a name that holds one output of the child; it goes away
// when closed, so nothing is left behind whatever happens to the run.
struct Capture {
    // tmpfile can fail and leave file null; fd() then reports -1, which makes execChild exit with
    // 127.
    std::FILE* file = std::tmpfile();
    ~Capture() {
        if (file) std::fclose(file);
    }
    int fd() const { return file ? fileno(file) : -1; }
    // Everything the child wrote, from the start.
    std::string text() const {
        std::string out;
        if (!file) return out;
        // The child shared this open file, so the position is where its writes ended; rewinding
        // reads from the first byte.
        std::rewind(file);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
        return out;
    }
};

// In the child: environment, working folder, captured outputs, then the
// program.
[[noreturn]] void execChild(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workDir, const std::vector<std::string>& env, int outFd,
                            int errFd) {
    // Standard input is pointed here, so the program never reads the test's terminal.
    const int devNull = open("/dev/null", O_RDONLY);
    setpgid(0, 0); // its own group, so a timeout ends its children too
    // 127 marks a child that could not set up or exec; the parent sees it as an ordinary exit
    // code.
    if (devNull < 0 || outFd < 0 || errFd < 0 || chdir(workDir.c_str()) != 0) _exit(127);
    // Entries apply in order on top of the inherited environment; a later entry for the same name
    // wins.
    for (const std::string& entry : env) {
        const std::string::size_type eq = entry.find('=');
        if (eq == std::string::npos)
            unsetenv(entry.c_str());
        else
            setenv(entry.substr(0, eq).c_str(), entry.c_str() + eq + 1, 1);
    }
    dup2(devNull, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    // Descriptors 0 to 2 were just replaced by dup2 and must stay open; only originals above 2 are
    // closed.
    for (int fd : {devNull, outFd, errFd})
        if (fd > 2) close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execv returns only on failure; the path is used as given, with no PATH search.
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

struct StartedProgram::Captures {
    Capture out, err;
};

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::string& workDir, const std::vector<std::string>& env)
    : captures_(new Captures) {
    pid_ = fork();
    // The forked child holds a copy of captures_, so it passes the very files the parent reads
    // later.
    if (pid_ == 0) execChild(program, args, workDir, env, captures_->out.fd(), captures_->err.fd());
    // Set from both sides, so that a signal sent at once reaches the group.
    if (pid_ > 0) setpgid(pid_, pid_);
}

StartedProgram::~StartedProgram() {
    // Nothing to end when fork failed or wait has already reaped the child.
    if (pid_ <= 0 || ended_) return;
    kill(-pid_, SIGKILL);
    // Reaps the killed child, so no zombie outlives the object.
    waitpid(pid_, nullptr, 0);
}

void StartedProgram::signal(int sig) {
    if (pid_ > 0 && !ended_) kill(-pid_, sig);
}

// Polls with WNOHANG every 2 ms rather than blocking, so the deadline can be checked; a timeout of
// 0 still polls once.
ProgramResult StartedProgram::wait(int timeoutSeconds) {
    ProgramResult result;
    // A second call, or one after a failed fork, returns the defaults: exitCode -1 and empty
    // outputs.
    if (pid_ <= 0 || ended_) return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        // Any other waitpid error returns at once, without reading the outputs or marking the
        // child ended.
        if (done < 0 && errno != EINTR) return result;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ended_ = true;
    // After a timeout exitCode stays -1 and signal 0, even though SIGKILL ended the child.
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (!result.timedOut && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = captures_->out.text();
    result.err = captures_->err.text();
    return result;
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir, int timeoutSeconds,
                         const std::vector<std::string>& env) {
    StartedProgram started(program, args, workDir, env);
    return started.wait(timeoutSeconds);
}

ProgramResult runHeadless(const std::string& program, const std::string& dir, int frames,
                          const std::string& script, const std::string& trace,
                          const std::vector<std::string>& extra) {
    // The data folder is passed as --data and is also the working folder.
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--data", dir};
    if (!script.empty()) {
        args.push_back("--script");
        args.push_back(script);
    }
    if (!trace.empty()) {
        args.push_back("--trace");
        args.push_back(trace);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    // Default timeout and no extra environment.
    return runProgram(program, args, dir);
}
