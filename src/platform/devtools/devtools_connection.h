// Blocking connections to a browser's debugging endpoint. Every call ends within the endpoint's
// time limit, dispatches no events, and throws on failure.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace sonavel {

struct DevToolsEndpoint {
    std::string host;
    std::string port;
    std::chrono::milliseconds timeLimit;
    // No call lasts beyond this, however much of its own time limit is left.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// The body of the endpoint's answer to a GET of `path`.
std::string FetchFromEndpoint(const DevToolsEndpoint& endpoint, const std::string& path);

// A WebSocket to one page. It is of no use after a failure.
class DevToolsSocket {
public:
    DevToolsSocket(const DevToolsEndpoint& endpoint, const std::string& path);
    ~DevToolsSocket();

    // Sends a message and starts the time limit, which covers the Receive calls that follow.
    void Send(const std::string& message);
    std::string Receive();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sonavel
