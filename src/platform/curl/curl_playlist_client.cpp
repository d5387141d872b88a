#include "platform/curl/curl_playlist_client.h"

#include "platform/curl/curl_request.h"
#include "platform/curl/request_url.h"
#include "text/text.h"

namespace sonavel {
namespace {

// curl_easy_perform, except that another thread can end it at once.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    constexpr int kLongestWaitMilliseconds = 1000;
    CurlTransfer transfer(easy);
    const std::stop_callback wakeUp(stop, [&] { transfer.WakeUp(); });
    while (!stop.stop_requested()) {
        if (const auto result = transfer.Step(kLongestWaitMilliseconds)) return *result;
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace

std::string CurlPlaylistClient::Get(std::string_view address) {
    return Fetch(address, /*endAtNul=*/false, {});
}

std::string CurlPlaylistClient::GetText(std::string_view address,
                                        const std::stop_token& stop) const {
    return Fetch(address, /*endAtNul=*/true, stop);
}

std::string CurlPlaylistClient::Fetch(std::string_view address, bool endAtNul,
                                      const std::stop_token& stop) const {
    const std::string url = RequestUrl(address);
    std::string body;
    bool tooLong = false, textEnded = false;
    const auto collect = [&](std::string_view block) {
        const size_t nul = endAtNul ? block.find('\0') : npos;
        body += block.substr(0, nul);
        textEnded = nul != npos;
        tooLong = body.size() > limits_.bodyBytes;
        if (textEnded || tooLong) throw std::length_error("No more of the reply is wanted");
    };
    CurlRequest request(url,
                        {"Host: " + HostOf(url), "Accept: text/html, */*",
                         "User-Agent: Mozilla/3.0 (compatible; Indy Library)"},
                        collect);
    curl_easy_setopt(request.Handle(), CURLOPT_CONNECTTIMEOUT_MS, long{limits_.connect.count()});
    curl_easy_setopt(request.Handle(), CURLOPT_TIMEOUT_MS, long{limits_.total.count()});

    const CURLcode result = Perform(request.Handle(), stop);
    if (tooLong) throw PlaylistLimitError("The reply is too long");
    if (result == CURLE_OPERATION_TIMEDOUT) throw PlaylistLimitError(curl_easy_strerror(result));
    if (result != CURLE_OK && !textEnded) {
        throw std::runtime_error(request.BodyError().value_or(curl_easy_strerror(result)));
    }
    if (!request.Head()) throw std::runtime_error("The reply ends inside its head");
    return body;
}

}  // namespace sonavel
