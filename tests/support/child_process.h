#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace sonavel {

// Waits, dispatching events if there is an application, until `condition` holds. The limit is
// there to end a failing test, not to measure anything.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// Runs a command to its end and returns what it printed; throws when it fails.
std::string RunCommand(const std::vector<std::string>& command);

// A program that runs beside the test. It is ended with everything it started, also when the test
// crashes.
class ChildProcess {
public:
    // Its standard output and error go to `logFile`.
    ChildProcess(const std::vector<std::string>& command, const std::string& logFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // -1 when it does not exit by itself.
    int WaitForExitCode();

private:
    pid_t pid_;
};

}  // namespace sonavel
