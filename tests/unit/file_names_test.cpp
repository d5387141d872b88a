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
    };
    for (const auto& [address, name] : cases) EXPECT_EQ(PlainFileName(address), name);
}

TEST(FileNames, TitledNameCannotLeaveTheFolder) {
    EXPECT_EQ(TitledFileName("../a:b＃/../c\\d", "http://h/x.y.wma"), "[.._a_b]_.._c_d.wma");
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
