#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <system_error>

#include "support/child_process.h"
#include "text/text.h"

namespace sonavel {

namespace {

int ListenOnFreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    return listener;
}

std::string AuthorityOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return Concat({"127.0.0.1:", std::to_string(ntohs(address.sin_port))});
}

// Empty when the client leaves before the end of its request's head.
std::string ReadRequest(int socket) {
    std::string request;
    while (!Contains(request, "\r\n\r\n")) {
        char buffer[4096];
        const ssize_t received = recv(socket, buffer, sizeof buffer, 0);
        if (received <= 0) return "";
        request.append(buffer, received);
    }
    return request;
}

std::string TargetOf(const std::string& request) {
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

std::string HttpAnswer(const std::string& body, const std::string& status,
                       const std::string& headerLines) {
    return Concat({"HTTP/1.0 ", status, "\r\n", headerLines,
                   "Content-Length: ", std::to_string(body.size()), "\r\n\r\n", body});
}

std::string HtmlAnswer(const std::string& html) {
    return HttpAnswer(html, "200 OK", "Content-Type: text/html; charset=utf-8\r\n");
}

std::string RedirectAnswer(const std::string& location) {
    return HttpAnswer("moved", "302 Found", Concat({"Location: ", location, "\r\n"}));
}

std::string UnusedAuthority() {
    const int listener = ListenOnFreePort();
    std::string authority = AuthorityOf(listener);
    close(listener);
    return authority;
}

bool LoopbackServer::Connection::Send(std::string_view bytes) const {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void LoopbackServer::Connection::Stall() const {
    for (char byte; recv(socket, &byte, 1, 0) > 0;) {
    }
}

void LoopbackServer::Connection::Reset() const {
    const linger abortive{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
}

LoopbackServer::LoopbackServer()
    : listener_(ListenOnFreePort()), acceptThread_([this] { AcceptClients(); }) {}

LoopbackServer::~LoopbackServer() {
    shutdown(listener_, SHUT_RDWR);
    acceptThread_.join();
    close(listener_);
    const std::lock_guard lock(mutex_);
    for (int socket : openSockets_) shutdown(socket, SHUT_RDWR);
}

void LoopbackServer::Serve(const std::string& target, Responder responder) {
    const std::lock_guard lock(mutex_);
    responders_[target] = std::move(responder);
}

void LoopbackServer::Serve(const std::string& target, std::string answer) {
    Serve(target, [answer = std::move(answer)](const Connection& client) { client.Send(answer); });
}

void LoopbackServer::ServeAndStall(const std::string& target, std::string beginning) {
    Serve(target, [beginning = std::move(beginning)](const Connection& client) {
        client.Send(beginning);
        client.Stall();
    });
}

std::string LoopbackServer::Authority() const {
    return AuthorityOf(listener_);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::Targets() const {
    std::vector<std::string> targets = Requests();
    for (std::string& request : targets) request = TargetOf(request);
    return targets;
}

bool LoopbackServer::WaitUntilRequested(const std::string& target) const {
    return WaitFor([&] { return std::ranges::count(Targets(), target) > 0; });
}

void LoopbackServer::AcceptClients() {
    while (true) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (socket < 0) return;
        const std::lock_guard lock(mutex_);
        openSockets_.push_back(socket);
        clientThreads_.emplace_back([this, socket] { Respond(socket); });
    }
}

void LoopbackServer::Respond(int socket) {
    if (const std::string request = ReadRequest(socket); !request.empty()) {
        Responder responder = [](auto& client) { client.Send(HttpAnswer("", "404 Not Found")); };
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            if (responders_.contains(TargetOf(request))) responder = responders_[TargetOf(request)];
        }
        responder(Connection{socket, request});
    }
    const std::lock_guard lock(mutex_);
    std::erase(openSockets_, socket);
    close(socket);
}

}  // namespace sonavel
