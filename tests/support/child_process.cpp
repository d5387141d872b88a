#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/test_folder.h"

namespace sonavel {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition) {
    for (const QDeadlineTimer limit(45s); !condition(); std::this_thread::sleep_for(5ms)) {
        if (limit.hasExpired()) return false;
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
    return true;
}

std::string RunCommand(const std::vector<std::string>& command) {
    const TestFolder folder;
    const int exitCode = ChildProcess(command, folder.Path("output")).WaitForExitCode();
    std::string output = ReadFile(folder.Path("output"));
    if (exitCode != 0) throw std::runtime_error(command.front() + " failed: " + output);
    return output;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& logFile) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start " + command.front());
    if (pid_ > 0) return;
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid_ == 0) return;
    const pid_t group = pid_;
    kill(pid_, SIGTERM);  // first a chance to remove its sockets and lock files
    WaitForExitCode();
    kill(-group, SIGKILL);
}

int ChildProcess::WaitForExitCode() {
    int status = 0;
    if (!WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sonavel
