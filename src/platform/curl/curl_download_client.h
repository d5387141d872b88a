#pragma once

#include "platform/download_client.h"

namespace sonavel {

struct AnswerHead;

class CurlDownloadClient final : public DownloadClient {
public:
    void Get(std::string_view url, TFileStream& rcvdStream) override;
    void Abort() override { aborted_ = true; }
    int64_t ContentLength() const override { return contentLength_; }
    int64_t RcvdCount() const override { return rcvdCount_; }

private:
    AnswerHead Request(const std::string& url, TFileStream& rcvdStream);

    bool aborted_ = false;
    int64_t contentLength_ = -1;
    int64_t rcvdCount_ = 0;
};

}  // namespace sonavel
