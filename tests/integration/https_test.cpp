#include <gmock/gmock.h>

#include "platform/curl/curl_download_client.h"
#include "platform/curl/curl_playlist_client.h"
#include "support/child_process.h"
#include "support/test_folder.h"
#include "text/text.h"

namespace sonavel {

namespace {

TEST(Https, BothClientsSpeakTlsAndRefuseAnUntrustedCertificate) {
    const TestFolder folder;
    const std::string key = folder.Path("key"), certificate = folder.Path("certificate");
    RunCommand({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
    const ChildProcess server({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key,
                               "-cert", certificate},
                              folder.Path("log"));
    std::string log;
    ASSERT_TRUE(WaitFor([&] { return Contains(log = ReadFile(folder.Path("log")), "ACCEPT "); }))
        << log;
    const std::string url = Concat({"https://", Trim(log.substr(log.find("ACCEPT ") + 7)), "/"});

    const auto refusesTheCertificate =
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("certificate"));
    EXPECT_THAT([&] { CurlPlaylistClient().Get(url); }, refusesTheCertificate);
    TFileStream file(folder.Path("download"));
    EXPECT_THAT([&] { CurlDownloadClient().Get(url, file); }, refusesTheCertificate);
}

}  // namespace

}  // namespace sonavel
