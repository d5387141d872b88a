#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/download_client.h"
#include "platform/playlist_client.h"

namespace sonavel {

class FakePlaylistClient final : public PlaylistClient {
public:
    // Fails for an address that has no reply.
    std::string Get(std::string_view address) override {
        requests.emplace_back(address);
        return replies.at(requests.back());
    }

    std::map<std::string, std::string> replies;
    std::vector<std::string> requests;
};

// Delivers each file in two halves and answers 404 for an address that has none.
class FakeDownloadClient final : public DownloadClient {
public:
    void Get(std::string_view url, TFileStream& rcvdStream) override {
        requests.emplace_back(url);
        const auto file = files.find(requests.back());
        if (file == files.end()) throw EHttpException(404, "Not Found");

        const std::string_view body = file->second;
        aborted_ = false;
        rcvdCount_ = 0;
        contentLength_ = announcesLength ? std::ssize(body) : -1;
        Deliver(body.substr(0, body.size() / 2), rcvdStream);
        if (halfway) halfway();
        if (!aborted_) Deliver(body.substr(body.size() / 2), rcvdStream);
        OnDocEnd();
        if (aborted_) throw EHttpException(kAbortedReason);
    }

    void Abort() override { aborted_ = true; }
    int64_t ContentLength() const override { return contentLength_; }
    int64_t RcvdCount() const override { return rcvdCount_; }

    std::map<std::string, std::string> files;
    bool announcesLength = true;
    // What the user does in the middle of every transfer.
    std::function<void()> halfway;
    std::vector<std::string> requests;

private:
    void Deliver(std::string_view block, TFileStream& rcvdStream) {
        rcvdStream.Write(block);
        rcvdCount_ += block.size();
        OnDocData();
    }

    bool aborted_ = false;
    int64_t contentLength_ = -1;
    int64_t rcvdCount_ = 0;
};

}  // namespace sonavel
