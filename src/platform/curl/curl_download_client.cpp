#include "platform/curl/curl_download_client.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>

#include "platform/curl/curl_request.h"
#include "platform/curl/request_url.h"
#include "platform/curl/socket_errors.h"

namespace sonavel {
namespace {

constexpr int kMaxRedirects = 20;
constexpr int kTurnMilliseconds = 10;
// libcurl reads up to a hundred buffers before it returns, so a larger one makes the turns long.
constexpr long kReceiveBufferBytes = 64 << 10;

// Performs the request in short turns and dispatches the thread's events between them. A timer
// takes the turns, so the transfer also goes on while some handler sits in a modal dialog.
// No result means that the request was given up: stopped, or the program is ending.
std::optional<CURLcode> PerformDispatchingEvents(CURL* easy, const bool& aborted) {
    CurlTransfer transfer(easy);
    std::optional<CURLcode> result;
    QEventLoop loop;
    QTimer turns;
    turns.callOnTimeout([&] {
        for (QDeadlineTimer turn(kTurnMilliseconds); !turn.hasExpired() && !result && !aborted;) {
            result = transfer.Step(turn.remainingTime());
        }
        if (result || aborted) {
            turns.stop();
            loop.quit();
        }
    });
    turns.start(0);
    loop.exec();
    return aborted ? std::nullopt : result;
}

std::string FailureReason(const CurlRequest& request, CURLcode result) {
    if (request.BodyError()) return *request.BodyError();
    long error = 0;
    curl_easy_getinfo(request.Handle(), CURLINFO_OS_ERRNO, &error);
    switch (result) {
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_HOST:
            return "호스트 네임 또는 IP주소를 찾을수 없음";
        case CURLE_COULDNT_CONNECT:
            return ConnectErrorReason(error);
        case CURLE_OPERATION_TIMEDOUT:
            return ConnectErrorReason(ETIMEDOUT);
        case CURLE_OK:  // libcurl does not mind a head that is cut off
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return "응답이 끝나기 전에 연결이 끊어짐";
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            if (error != 0) return SocketErrorReason(error);
            [[fallthrough]];
        default:
            return curl_easy_strerror(result);
    }
}

}  // namespace

void CurlDownloadClient::Get(std::string_view url, TFileStream& rcvdStream) {
    aborted_ = false;
    std::string current = RequestUrl(url);
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const AnswerHead head = Request(current, rcvdStream);
        if (head.IsSuccess()) return;
        if (head.status >= 400 || !head.location) throw EHttpException(head.status, head.reason);

        const auto target = RedirectTarget(current, *head.location);
        if (!target) throw EHttpException("이동할 수 없는 주소: " + *head.location);
        current = *target;
    }
    throw EHttpException("주소 이동이 너무 많음");
}

// One request of a redirect chain. Throws when it fails on our side of the connection.
AnswerHead CurlDownloadClient::Request(const std::string& url, TFileStream& rcvdStream) {
    contentLength_ = -1;
    rcvdCount_ = 0;
    CurlRequest request(
        url,
        {"Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*",
         "User-Agent: Mozilla/3.0 (compatible)", "Host: " + HostOf(url), "Pragma: no-cache"},
        [&](std::string_view block) {
            curl_easy_getinfo(request.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                              &contentLength_);
            rcvdStream.Write(block);
            rcvdCount_ += block.size();
            if (OnDocData) OnDocData();
        });
    curl_easy_setopt(request.Handle(), CURLOPT_BUFFERSIZE, kReceiveBufferBytes);

    const std::optional<CURLcode> result = PerformDispatchingEvents(request.Handle(), aborted_);
    if (rcvdCount_ > 0 && OnDocEnd) OnDocEnd();

    if (!result) throw EHttpException(kAbortedReason);
    // An answer that is no success was cut off behind its head on purpose.
    const auto& head = request.Head();
    if (head && (*result == CURLE_OK || !head->IsSuccess())) return *head;
    throw EHttpException(FailureReason(request, *result));
}

}  // namespace sonavel
