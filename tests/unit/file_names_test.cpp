#include <gmock/gmock.h>

#include "download/file_names.h"
#include "support/lists.h"

namespace sonavel {

namespace {

TEST(FileNames, PlainNameIsTheLastElement) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://a/b/노래.asf", "노래.asf"},
        {"http://a/b.asf?x=1", "b.asf?x=1"},
        {"http://a/..\\..\\c.asf", "c.asf"},
        {"http://host:8080", "8080"},
        {"http://a/b/", ""},
        {"http", "http"},
        {"http://a/.xsessionrc", "_xsessionrc"},
        {"http://a/..", "_."},
        {"http://a/b\r\n\x7F\u0085c.asf", "b____c.asf"},
    };
    for (const auto& [address, name] : cases) EXPECT_EQ(PlainFileName(address), name);
}

TEST(FileNames, TitledNameCannotLeaveTheFolder) {
    EXPECT_EQ(TitledFileName("../a:b＃/../c\\d", "http://h/x.y.wma"), "[.._a_b]_.._c_d.wma");
}

TEST(FileNames, TitledNameNeedsTwoPiecesAndTrimsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"A＃B＃C", "[A]B.wma"}, {"＃B", "[]B.wma"},   {"\r\n A ＃\tB\r\nC\r\n", "[A]B__C.wma"},
        {"A", "x.wma"},          {"A＃\r\n", "x.wma"}, {"", "x.wma"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(TitledFileName(title, "http://h/x.wma"), name);
    EXPECT_EQ(TitledFileName("A＃B", "http://h.example/stream"), "[A]B");
    EXPECT_EQ(TitledFileName("A＃B", "http://h/x.w\nma"), "[A]B.w_ma");
}

TEST(FileNames, SplitDropsOnlyAnEmptyLastPiece) {
    const std::pair<const char*, Texts> cases[] = {
        {"A＃B", {"A", "B"}}, {"＃B", {"", "B"}}, {"A＃＃B", {"A", "", "B"}},
        {"A＃", {"A"}},       {"A#B", {"A#B"}},   {"", {}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(Items(SplitByDelimiter("＃", text)), pieces);
}

}  // namespace

}  // namespace sonavel
