// What the two HTTP clients share. Included only inside this folder: it brings in libcurl.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sonavel {

struct AnswerHead {
    int status = 0;
    std::string reason;
    std::optional<std::string> location;

    // Whether the body is the thing asked for.
    bool IsSuccess() const { return status / 100 == 2 && !location; }
};

// The host name of `url`, without the port; empty when the URL is malformed.
std::string HostOf(const std::string& url);

// The URL that a Location header names; none when that is not an http or https URL.
std::optional<std::string> RedirectTarget(const std::string& url, const std::string& location);

// One HTTP/1.0 GET without proxy and without following redirects, ready to be performed through
// Handle(). It ends right behind the head unless the answer is a success.
class CurlRequest {
public:
    // `headerLines` are sent in their order, and no others. An exception from `onBody` ends the
    // request and is kept as BodyError().
    CurlRequest(const std::string& url, std::initializer_list<std::string> headerLines,
                std::function<void(std::string_view block)> onBody);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* Handle() const { return easy_.get(); }

    // None until the whole head has arrived.
    const std::optional<AnswerHead>& Head() const { return head_; }

    const std::optional<std::string>& BodyError() const { return bodyError_; }

private:
    static size_t OnHeaderLine(char* data, size_t, size_t size, void* self);
    static size_t OnBodyBlock(char* data, size_t, size_t size, void* self);
    void ReadHeaderLine(std::string_view line);

    std::function<void(std::string_view)> onBody_;
    AnswerHead arriving_;
    std::optional<AnswerHead> head_;
    std::optional<std::string> bodyError_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

// Performs one request step by step, so that the caller can give it up in between.
class CurlTransfer {
public:
    explicit CurlTransfer(CURL* easy);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Waits at most so long for work and does it. Gives the result once the request has ended.
    std::optional<CURLcode> Step(int waitMilliseconds);

    // Cuts the wait of a Step short, from any thread.
    void WakeUp();

private:
    CURL* easy_;
    CURLM* multi_;
    bool added_;
};

}  // namespace sonavel
