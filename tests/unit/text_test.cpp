#include <gmock/gmock.h>

#include "text/cp949.h"
#include "text/text.h"
#include "text/utf8.h"

namespace sonavel {

namespace {

TEST(Text, TrimsAndLowersAsciiOnly) {
    EXPECT_EQ(Trim(std::string("\0\t\r\n 가 나\x1F ", 14)), "가 나");
    EXPECT_EQ(LowerCase("@AZ[ É 한글Ａ"), "@az[ É 한글Ａ");
}

TEST(Text, EndsEveryLineWithCrLf) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"a\n\r\r\n", "a\r\n\r\n\r\n"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(WithCrLfLines(text), lines);
}

TEST(Utf8, RefusesMalformedSequences) {
    EXPECT_TRUE(IsValidUtf8("aé가😀"));
    for (const char* bytes :
         {"\x80", "\xEA\xB0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xB0\xA1"}) {
        EXPECT_FALSE(IsValidUtf8(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(Cp949, DecodesOnlyWhatIsNotUtf8) {
    EXPECT_EQ(DecodeUtf8OrCp949("가수"), "가수");
    EXPECT_EQ(DecodeUtf8OrCp949("\xB0\xA1\xA3\xA3\x8C\x63"), "가＃똠");
    EXPECT_EQ(DecodeUtf8OrCp949("\xB0\xA1\xFF<b>\xB0"), "가\uFFFD<b>\uFFFD");
    // The pair that glibc consumes before it complains must not cost the byte after it.
    EXPECT_THAT(DecodeUtf8OrCp949("\xA2\xE8</title>"), testing::EndsWith("</title>"));
}

TEST(Cp949, EncodesLongHtmlAndRefersToMissingCharactersByNumber) {
    std::string html, bytes;
    for (int i = 0; i < 1000; ++i) {
        html += "a가😀é";
        bytes += "a\xB0\xA1&#128512;&#233;";
    }
    EXPECT_EQ(EncodeHtmlAsCp949(html), bytes);
    EXPECT_EQ(DecodeUtf8OrCp949(EncodeHtmlAsCp949(std::string(5000, 'x') + "끝")),
              std::string(5000, 'x') + "끝");
}

}  // namespace

}  // namespace sonavel
