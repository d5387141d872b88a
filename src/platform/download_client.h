#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/file_stream.h"
#include "platform/port.h"

namespace sonavel {

// A download that did not complete; what() is the reason text.
class EHttpException : public std::runtime_error {
public:
    // The server's refusal.
    EHttpException(int statusCode, const std::string& reason)
        : std::runtime_error(reason), StatusCode(statusCode) {}

    // A failure on our side of the connection, a stop included.
    explicit EHttpException(const std::string& reason) : EHttpException(404, reason) {}

    int StatusCode;
};

inline constexpr char kAbortedReason[] = "요청에 의한 연결 중단";

class DownloadClient : public Port {
public:
    // Writes the final answer's body to `rcvdStream`, following redirects, and dispatches the
    // thread's events until then. Throws EHttpException unless the whole body has been written.
    // One request at a time.
    virtual void Get(std::string_view url, TFileStream& rcvdStream) = 0;

    // Makes a running Get fail at once with kAbortedReason; does nothing when none runs.
    virtual void Abort() = 0;

    // The length that the current answer has announced, or -1.
    virtual int64_t ContentLength() const = 0;

    // The body bytes that the current request has received.
    virtual int64_t RcvdCount() const = 0;

    // Runs after each block written.
    std::function<void()> OnDocData;

    // Runs when a request that received body data ends, however it ends.
    std::function<void()> OnDocEnd;
};

}  // namespace sonavel
