// The only file that includes Boost.Beast, which compiles slowly.
#include "platform/devtools/devtools_connection.h"

// Boost 1.74 uses std::exchange without including this.
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace sonavel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr size_t kMaxMessageBytes = size_t{256} << 20;

// Beast applies time limits only to asynchronous operations, so each one is started and then
// waited for on a private io_context.
template <class Start>
void Await(asio::io_context& io, Start start) {
    beast::error_code outcome;
    start([&outcome](beast::error_code error, auto&&...) { outcome = error; });
    io.restart();
    io.run();
    if (outcome) throw std::runtime_error("Browser connection: " + outcome.message());
}

void StartTimeLimit(beast::tcp_stream& stream, const DevToolsEndpoint& endpoint) {
    stream.expires_at(
        std::min(std::chrono::steady_clock::now() + endpoint.timeLimit, endpoint.deadline));
}

// Returns the value for the Host header: Chromium refuses host names there, but takes addresses.
std::string Connect(asio::io_context& io, beast::tcp_stream& stream,
                    const DevToolsEndpoint& endpoint) {
    const auto addresses = asio::ip::tcp::resolver(io).resolve(endpoint.host, endpoint.port);
    StartTimeLimit(stream, endpoint);
    Await(io, [&](auto done) { stream.async_connect(addresses, done); });
    stream.socket().set_option(asio::ip::tcp::no_delay(true));

    const auto address = stream.socket().remote_endpoint().address();
    const std::string host = address.to_string();
    return (address.is_v6() ? "[" + host + "]" : host) + ":" + endpoint.port;
}

}  // namespace

std::string FetchFromEndpoint(const DevToolsEndpoint& endpoint, const std::string& path) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    http::request<http::empty_body> request(http::verb::get, path, 11);
    request.set(http::field::host, Connect(io, stream, endpoint));
    Await(io, [&](auto done) { http::async_write(stream, request, done); });

    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    Await(io, [&](auto done) { http::async_read(stream, buffer, answer, done); });
    if (answer.result() != http::status::ok) {
        throw std::runtime_error("The browser refuses " + path);
    }
    return std::move(answer.body());
}

struct DevToolsSocket::Impl {
    DevToolsEndpoint endpoint{};
    asio::io_context io;
    beast::websocket::stream<beast::tcp_stream, false> socket{io};
};

DevToolsSocket::DevToolsSocket(const DevToolsEndpoint& endpoint, const std::string& path)
    : impl_(std::make_unique<Impl>()) {
    impl_->endpoint = endpoint;
    impl_->socket.read_message_max(kMaxMessageBytes);
    const std::string host = Connect(impl_->io, impl_->socket.next_layer(), endpoint);
    Await(impl_->io, [&](auto done) { impl_->socket.async_handshake(host, path, done); });
}

DevToolsSocket::~DevToolsSocket() = default;

void DevToolsSocket::Send(const std::string& message) {
    StartTimeLimit(impl_->socket.next_layer(), impl_->endpoint);
    Await(impl_->io, [&](auto done) { impl_->socket.async_write(asio::buffer(message), done); });
}

std::string DevToolsSocket::Receive() {
    beast::flat_buffer buffer;
    Await(impl_->io, [&](auto done) { impl_->socket.async_read(buffer, done); });
    return beast::buffers_to_string(buffer.data());
}

}  // namespace sonavel
