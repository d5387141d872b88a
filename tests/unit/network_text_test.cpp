#include <gmock/gmock.h>

#include <cerrno>

#include "platform/curl/request_url.h"
#include "platform/curl/socket_errors.h"
#include "platform/devtools/lone_surrogates.h"

namespace sonavel {

namespace {

TEST(RequestUrl, IsHttpUnlessTheAddressIsHttps) {
    const std::pair<const char*, const char*> cases[] = {
        {"mms://host/a.asf", "http://host/a.asf"},
        {"https://host:8443/a?b#c", "https://host:8443/a?b#c"},
        {"file:///etc/passwd", "http://"},
        {"httphost/go?to=ftp://other/", "http://httphost/go?to=ftp://other/"},
        {"http://user:secret@host/a@b", "http://host/a@b"},
        {"http://host/가 b%20\r\nX: y ", "http://host/%EA%B0%80%20b%20%0D%0AX:%20y"},
    };
    for (const auto& [address, url] : cases) EXPECT_EQ(RequestUrl(address), url);
}

TEST(SocketErrors, UseTheWindowsSocketsNumbers) {
    const std::pair<int, const char*> cases[] = {
        {ETIMEDOUT, "연결 시간 초과 (에러 #10060)"},
        {ENETUNREACH, "Network is unreachable (에러 #10051)"},
        {EHOSTUNREACH, "No route to host (에러 #10065)"},
        {EACCES, "연결할 수 없음: 접근 권한이 없음 (에러 #10013)"},
        {EADDRNOTAVAIL, "연결할 수 없음: Cannot assign requested address (에러 #10049)"},
        {EDOM, "연결할 수 없음: Not a WinSock error (에러 #33)"},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(ConnectErrorReason(error), reason);
}

TEST(LoneSurrogates, AreReplacedAndPairsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(\ud83d\ude00\uac00)", R"(\ud83d\ude00\uac00)"},
        {R"(\ud83dx\uDE00)", R"(\ufffdx\ufffd)"},
        {R"(\ud83d\ud83d\ude00\ud83d)", R"(\ufffd\ud83d\ude00\ufffd)"},
        {R"(\\ud83d\)", R"(\\ud83d\)"},
    };
    for (const auto& [json, repaired] : cases) EXPECT_EQ(ReplaceLoneSurrogates(json), repaired);
}

}  // namespace

}  // namespace sonavel
