#include "platform/curl/curl_request.h"

#include <charconv>
#include <stdexcept>

#include "platform/curl/request_url.h"
#include "text/cp949.h"
#include "text/text.h"

namespace sonavel {
namespace {

// One piece of the URL that results from reading each reference relative to the one before it.
std::string UrlPiece(std::initializer_list<std::string> references, CURLUPart which) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    for (const std::string& reference : references) {
        if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE)) return "";
    }
    char* text = nullptr;
    // Hosts go on the wire in their ASCII form.
    if (curl_url_get(url.get(), which, &text, CURLU_PUNYCODE) != CURLUE_OK) return "";
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text;
}

// "HTTP/1.0 404 Not Found"
AnswerHead ReadStatusLine(std::string_view line) {
    const std::string_view rest = Trim(line.substr(std::min(line.find(' '), line.size())));
    AnswerHead head;
    const char* codeEnd = std::from_chars(rest.begin(), rest.end(), head.status).ptr;
    head.reason = DecodeUtf8OrCp949(Trim({codeEnd, rest.end()}));
    return head;
}

}  // namespace

std::string HostOf(const std::string& url) {
    return UrlPiece({url}, CURLUPART_HOST);
}

std::optional<std::string> RedirectTarget(const std::string& url, const std::string& location) {
    const std::string target = UrlPiece({url, location}, CURLUPART_URL);
    if (!target.starts_with("http://") && !target.starts_with("https://")) return std::nullopt;
    return RequestUrl(target);
}

CurlRequest::CurlRequest(const std::string& url, std::initializer_list<std::string> headerLines,
                         std::function<void(std::string_view)> onBody)
    : onBody_(std::move(onBody)) {
    if (!easy_) throw std::runtime_error("libcurl cannot be initialised");

    // libcurl moves the first Host line to the front. An empty one is dropped instead, which
    // leaves the caller's where the caller put it.
    headers_.reset(curl_slist_append(nullptr, "Host:"));
    for (const std::string& line : headerLines) curl_slist_append(headers_.get(), line.c_str());

    CURL* easy = Handle();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // also turns off the environment's proxies
    // Without it, giving up on a request waits for a name lookup that still hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBodyBlock);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

size_t CurlRequest::OnHeaderLine(char* data, size_t, size_t size, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    // Lines behind the head are the trailer of a chunked body.
    if (!request.head_) request.ReadHeaderLine(Trim({data, size}));
    return request.head_ && !request.head_->IsSuccess() ? CURL_WRITEFUNC_ERROR : size;
}

void CurlRequest::ReadHeaderLine(std::string_view line) {
    constexpr std::string_view kLocation = "location:";
    if (line.starts_with("HTTP/")) {
        arriving_ = ReadStatusLine(line);
    } else if (LowerCase(line).starts_with(kLocation)) {
        const std::string_view location = Trim(line.substr(kLocation.size()));
        if (!location.empty()) arriving_.location = location;
    } else if (line.empty() && arriving_.status >= 200) {  // a 1xx head is followed by another
        head_ = arriving_;
    }
}

size_t CurlRequest::OnBodyBlock(char* data, size_t, size_t size, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    try {
        request.onBody_({data, size});
        return size;
    } catch (const std::exception& error) {
        request.bodyError_ = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

CurlTransfer::CurlTransfer(CURL* easy)
    : easy_(easy),
      multi_(curl_multi_init()),
      added_(curl_multi_add_handle(multi_, easy) == CURLM_OK) {}

CurlTransfer::~CurlTransfer() {
    if (added_) curl_multi_remove_handle(multi_, easy_);
    curl_multi_cleanup(multi_);
}

std::optional<CURLcode> CurlTransfer::Step(int waitMilliseconds) {
    if (!added_) return CURLE_FAILED_INIT;
    int count = 0;
    curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
    if (curl_multi_perform(multi_, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    const CURLMsg* done = curl_multi_info_read(multi_, &count);
    return done ? std::optional(done->data.result) : std::nullopt;
}

void CurlTransfer::WakeUp() {
    curl_multi_wakeup(multi_);
}

}  // namespace sonavel
