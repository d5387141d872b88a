#include <gmock/gmock.h>

#include "capture/address_rules.h"
#include "support/lists.h"
#include "support/markup.h"
#include "text/asx.h"

namespace sonavel {

namespace {

TEST(Asx, GivesEachRefItsAddressAndItsOwnTitle) {
    const std::string one = Ref("mms://1"), two = Ref("mms://2"), a = Title("A"), b = Title("B");
    const std::pair<std::string, Texts> cases[] = {
        {R"(<ref href="mms://1" /><REF HREF="MMS://2?X&AMP;Y"/>)", {"mms://1=", "mms://2?x&y="}},
        {R"(<ref href="mms://1" id="x"></ref><ref href="mms://2">)", {"mms://1=", "mms://2="}},
        {R"(<ref href="mms://0/>)" + one + R"(<ref href="mms://2)", {"mms://1="}},
        {Title("list") + Entry(a + one) + Entry(two + b), {"mms://1=a", "mms://2=b"}},
        {Entry(one) + Entry(b + two), {"mms://1=", "mms://2=b"}},
        {Entry(one + Title(" ") + a + two + b), {"mms://1=a", "mms://2=a"}},
        {Entry(a + Ref("rtsp://0")) + Entry(b + two), {"mms://2=b"}},
        {one + Entry(a) + two + Title("list"), {"mms://1=", "mms://2="}},
        {"<ENTRY\r\nid=1>" + one + "</ENTRY >" + a + "<entry />" + b + two,
         {"mms://1=", "mms://2="}},
        {"<entry>" + one + "<entry skip=no>" + two + b, {"mms://1=", "mms://2=b"}},
        {Entry("<title>open" + one) + Entry(b + two), {"mms://1=", "mms://2=b"}},
        // Without entry elements, by order.
        {"<entryref href=x>" + a + b + Ref("rtsp://0") + one + two, {"mms://1=a", "mms://2=b"}},
        {one + two + a, {"mms://1=a", "mms://2="}},
    };
    for (const auto& [playlist, expected] : cases) {
        Texts refs;
        for (const MediaRef& ref : ReadAsxRefs(playlist, IsMediaAddress)) {
            refs.push_back(Concat({ref.address, "=", ref.Title()}));
        }
        EXPECT_EQ(refs, expected) << playlist;
    }
}

TEST(Asx, OnlyThePlayerReadsLooseMarkupAndKeepsTheCase) {
    const std::string loose = "<Ref\r\n\tHREF = \"mms://H/A\" />";
    const std::pair<std::string, Texts> cases[] = {
        {loose + Ref("rtsp://0") + Ref("mms://h/B"), {"mms://H/A", "mms://h/B"}},
        {Ref("mms://h/?A&amp;B&AMP;C&amp;amp;"), {"mms://h/?A&B&C&amp;"}},
        {Ref("mms://h/\x81\x41Z"), {"mms://h/%81AZ"}},
        {R"(<entryref href="mms://0"/><refs href="mms://0"/><ref href="mms://0/><ref href )", {}},
    };
    for (const auto& [playlist, expected] : cases) {
        EXPECT_EQ(ReadAsxAddresses(playlist, IsMediaAddress), expected) << playlist;
    }
    EXPECT_TRUE(ReadAsxRefs(loose, IsMediaAddress).empty());
}

TEST(Asx, ShowsKoreanButKeepsThePathsBytesForTheRequest) {
    const struct {
        std::string written, address, request;
    } cases[] = {
        {"http://h/노래.WMA", "http://h/노래.wma", "http://h/노래.wma"},
        // The second byte of the first syllable is the capital A; the letter behind it is one.
        {"http://h/\x81\x41"
         "A",
         "http://h/갂a", "http://h/%81Aa"},
        {"http://\xB0\xA1.kr/?\xB0\xA1&amp;x", "http://가.kr/?가&x", "http://가.kr/?%B0%A1&x"},
        {"http://h/caf\xE9.wma", "http://h/caf\uFFFD.wma", "http://h/caf%E9.wma"},
        // By itself this path would pass for UTF-8.
        {"http://h/\xC3\xA5\"/>\xB0\xA1", "http://h/책", "http://h/%C3%A5"},
    };
    for (const auto& c : cases) {
        const auto refs = ReadAsxRefs(Ref(c.written), IsMediaAddress);
        ASSERT_EQ(refs.size(), 1u) << c.address;
        EXPECT_EQ(refs[0].address, c.address);
        EXPECT_EQ(refs[0].requestAddress, c.request);
    }
}

}  // namespace

}  // namespace sonavel
