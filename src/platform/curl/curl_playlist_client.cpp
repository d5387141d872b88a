#include "platform/curl/curl_playlist_client.h"

#include <stdexcept>

#include "platform/curl/curl_request.h"
#include "platform/curl/request_url.h"

namespace sonavel {

std::string CurlPlaylistClient::Get(std::string_view address) {
    const std::string url = RequestUrl(address);
    std::string body;
    const auto collect = [&](std::string_view block) {
        if (body.size() + block.size() > limits_.bodyBytes) {
            throw std::length_error("The reply is too long");
        }
        body += block;
    };
    CurlRequest request(url,
                        {"Host: " + HostOf(url), "Accept: text/html, */*",
                         "User-Agent: Mozilla/3.0 (compatible; Indy Library)"},
                        collect);
    curl_easy_setopt(request.Handle(), CURLOPT_CONNECTTIMEOUT_MS, long{limits_.connect.count()});
    curl_easy_setopt(request.Handle(), CURLOPT_TIMEOUT_MS, long{limits_.total.count()});

    const CURLcode result = curl_easy_perform(request.Handle());
    if (result != CURLE_OK) {
        throw std::runtime_error(request.BodyError().value_or(curl_easy_strerror(result)));
    }
    if (!request.Head()) throw std::runtime_error("The reply ends inside its head");
    return body;
}

}  // namespace sonavel
