#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sonavel {

// A complete answer with its Content-Length. `headerLines` each end in CR LF.
std::string HttpAnswer(const std::string& body, const std::string& status = "200 OK",
                       const std::string& headerLines = "");
std::string HtmlAnswer(const std::string& html);
std::string RedirectAnswer(const std::string& location);

// "127.0.0.1:<port>" for a port that nothing listens on.
std::string UnusedAuthority();

// An HTTP server on 127.0.0.1 that sends exactly the bytes it is told to, so it can also misbehave.
class LoopbackServer {
public:
    // One client's connection; it is closed when the responder returns.
    struct Connection {
        // False when the client has gone.
        bool Send(std::string_view bytes) const;
        // Sends nothing until the client gives up or the server ends.
        void Stall() const;
        // Makes the close a connection reset.
        void Reset() const;

        int socket;
        std::string_view request;
    };
    using Responder = std::function<void(const Connection&)>;

    LoopbackServer();
    ~LoopbackServer();

    // `target` is the path with its query. Every other target is answered with 404.
    void Serve(const std::string& target, Responder responder);
    void Serve(const std::string& target, std::string answer);
    void ServeAndStall(const std::string& target, std::string beginning);

    // "127.0.0.1:<port>"
    std::string Authority() const;
    std::string Url(const std::string& target) const { return "http://" + Authority() + target; }

    // The requests so far, byte for byte, and just their targets.
    std::vector<std::string> Requests() const;
    std::vector<std::string> Targets() const;

    // False when no request for `target` comes.
    [[nodiscard]] bool WaitUntilRequested(const std::string& target) const;

private:
    void AcceptClients();
    void Respond(int socket);

    int listener_;
    mutable std::mutex mutex_;
    std::map<std::string, Responder> responders_;
    std::vector<std::string> requests_;
    std::vector<int> openSockets_;
    std::vector<std::jthread> clientThreads_;
    std::jthread acceptThread_;
};

}  // namespace sonavel
