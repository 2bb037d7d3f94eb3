/*
 * Runs a shell command as a child process with its output in files, and polls conditions against a
 * real clock. The child's id doubles as state: zero means that there is nothing to signal or wait
 * for.
 */
#include "support/process.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>
#include <utility>

namespace dunmarrow {

Process::Process(const std::string& command) {
    // The first exec redirects the shell's own streams; the second replaces the shell with the
    // command, so signals sent to pid_ reach the command.
    std::string line = fmt::format("exec >'{0}/output' 2>'{0}/errors'; exec {1}", folder_.path().string(), command);
    std::string shell = "/bin/sh";
    std::string flag = "-c";
    const std::array<char*, 4> arguments{shell.data(), flag.data(), line.data(), nullptr};
    if (posix_spawn(&pid_, shell.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot run " + command);
}

Process::~Process() {
    signal(SIGTERM);
    // A successful waitpid also reaps the child, so SIGKILL and finish() are needed just when the
    // minute runs out.
    if (pid_ != 0 && !eventually([&] { return waitpid(pid_, nullptr, WNOHANG) != 0; })) {
        signal(SIGKILL);
        finish();
    }
}

void Process::signal(int number) const {
    if (pid_ != 0) kill(pid_, number);
}

int Process::finish() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds every) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + minutes(1); steady_clock::now() < deadline;) {
        if (condition()) return true;
        std::this_thread::sleep_for(every);
    }
    return false;
}

std::string programPath(const std::string& name) {
    // The program is looked for beside the running executable.
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

} // namespace dunmarrow
