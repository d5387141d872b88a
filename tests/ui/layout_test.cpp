#include <gmock/gmock.h>

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <typeinfo>

#include "settings.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

const std::string kHotkeyHint = "프로그램 시작시 단축키 설정 에러가 나시는분들을 위한 기능입니다.";
const std::string kAsFoundHint =
    "힌트!\n이 주소로 가져오면 embed 및 bgsound 에서 재생이 불가능하며,\n"
    "object 태그를 사용해야만 재생이 가능합니다.\n"
    "하지만 한 태그로 여러곡을 한꺼번에 재생할 수 있다는 장점이\n있습니다.";
const std::string kResolveHint =
    "힌트!\n이 주소로 가져오면 embed 및 bgsound 에서도 재생이 가능한\n"
    "장점이 있으며,  한개의 곡만 재생할 수 있다는 단점이 있습니다.";
const std::string kNewerPlayerHint =
    "구버전의 Media Player 대신 새로운 버전의 Media Player를 삽입합니다.\n"
    "Object 태그로 재생이 안된다면 체크해보세요.\n"
    "( 푸키의 경우 처럼 파일 확장자가 정의되지 않은 확장자라면 체크 )";

struct Control {
    std::string path;  // "parent/name" when it does not lie on the window itself
    const std::type_info& kind;
    QRect place;  // without a size for a label, which fits its text
    std::string text{};
    std::string state{};
    std::string hint{};
};

std::string TextOf(const QWidget& control) {
    for (const char* property : {"text", "currentText", "plainText"}) {
        const QVariant value = control.property(property);
        if (value.isValid()) return value.toString().toStdString();
    }
    return "";
}

std::string StateOf(const QWidget& control) {
    const auto* panel = dynamic_cast<const TPanel*>(&control);
    const Qt::CursorShape cursor = control.cursor().shape();
    const std::pair<bool, const char*> marks[] = {
        {control.property("checked").toBool(), "checked"},
        {!control.isEnabled(), "disabled"},
        {control.property("readOnly").toBool(), "read-only"},
        {control.style() != QApplication::style(), "flat"},
        {panel && panel->BevelOuter() == Bevel::Lowered, "lowered"},
        {panel && panel->BevelOuter() == Bevel::Raised, "raised"},
        {control.palette().color(QPalette::WindowText) == QColor(128, 128, 128), "gray"},
        {cursor == Qt::PointingHandCursor, "hand"},
        {cursor == Qt::WhatsThisCursor, "help"},
        {cursor == Qt::DragCopyCursor, "drag"},
    };
    QStringList state;
    for (const auto& [holds, word] : marks) {
        if (holds) state << word;
    }
    return state.join(' ').toStdString();
}

// Our own controls by path; Qt's inner widgets have no name or one that begins with "qt_".
std::map<std::string, QWidget*> ControlsOf(const QWidget& window) {
    std::map<std::string, QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString path = control->objectName();
        if (control->window() != &window || path.isEmpty() || path.startsWith("qt_")) continue;
        if (control->parent() != &window) path.prepend(control->parent()->objectName() + '/');
        controls[path.toStdString()] = control;
    }
    return controls;
}

void ExpectControls(const QWidget& window, std::initializer_list<Control> table) {
    const auto controls = ControlsOf(window);
    EXPECT_EQ(controls.size(), table.size());
    for (const Control& expected : table) {
        SCOPED_TRACE(expected.path);
        ASSERT_TRUE(controls.contains(expected.path));
        const QWidget& control = *controls.at(expected.path);
        EXPECT_STREQ(typeid(control).name(), expected.kind.name());
        EXPECT_EQ(control.pos(), expected.place.topLeft());
        EXPECT_EQ(control.size(),
                  expected.place.isEmpty() ? control.sizeHint() : expected.place.size());
        EXPECT_EQ(TextOf(control), expected.text);
        EXPECT_EQ(StateOf(control), expected.state);
        EXPECT_EQ(control.toolTip().toStdString(), expected.hint);
        EXPECT_EQ(control.font().pixelSize(), 12);
        EXPECT_EQ(control.font().families().value(0), "Gulim");
    }
}

std::string EntriesOf(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries.join(',').toStdString();
}

using Layout = WindowTest;

TEST_F(Layout, MainWindowHasEveryControlAtItsStartValue) {
    fakes.hotkeys.heldByOthers = {kKeyF12, kKeyF10};
    Open();
    const auto &label = typeid(TLabel), &link = typeid(TLinkLabel), &edit = typeid(TEdit),
               &list = typeid(TListBox), &combo = typeid(TComboBox), &radio = typeid(TRadioButton),
               &check = typeid(QCheckBox), &panel = typeid(TPanel), &button = typeid(TPanelButton),
               &bevel = typeid(TBevel), &shape = typeid(TShape);
    ExpectControls(
        *w,
        {
            {"Label4", label, {8, 10, 0, 0}, "URL :"},
            {"edurl", edit, {44, 7, 357, 20}},
            {"Label6", label, {8, 32, 0, 0}, "LIST:"},
            {"capList", list, {44, 30, 357, 66}},
            {"Bevel1", bevel, {295, 104, 184, 118}},
            {"Label7", label, {306, 117, 0, 0}, "단축키: ", "", kHotkeyHint},
            {"cbHotkey", combo, {351, 113, 75, 20}, "선택", "", kHotkeyHint},
            {"btSetHotkey", button, {432, 114, 33, 18}, "SET", "raised"},
            {"np", panel, {298, 143, 178, 74}},
            {"np/rbt", radio, {8, 4, 145, 17}, "주소 그대로 가져오기", "", kAsFoundHint},
            {"np/Label3",
             label,
             {8, 23, 0, 0},
             "http://.../player.asp?idx=123",
             "gray",
             kAsFoundHint},
            {"np/rbr", radio, {9, 39, 160, 17}, "실 주소 자동 검색", "checked", kResolveHint},
            {"np/Label5", label, {8, 58, 0, 0}, "http://.../music1.asf", "gray", kResolveHint},
            {"Bevel2", bevel, {4, 228, 475, 79}},
            {"Bevel3", bevel, {136, 231, 2, 73}},
            {"Bevel4", bevel, {233, 231, 2, 73}},
            {"Bevel5", bevel, {385, 231, 2, 74}},
            {"rb_bg", radio, {9, 235, 125, 17}, "bgsound 태그 사용", "checked flat"},
            {"rb_em", radio, {9, 260, 113, 17}, "embed 태그 사용", "flat"},
            {"rb_ob", radio, {9, 284, 113, 17}, "object 태그 사용", "flat"},
            {"cbhide", check, {144, 233, 86, 17}, "재생기 숨김", "disabled flat"},
            {"cb_autoplay", check, {144, 259, 86, 17}, "자동 재생", "checked disabled flat"},
            {"ckMPnew", check, {144, 285, 81, 17}, "MPlayer 2", "disabled flat", kNewerPlayerHint},
            {"Label1", label, {241, 246, 0, 0}, "프리셋:"},
            {"cbsize", combo, {286, 242, 91, 20}, "음악 재생용", "disabled flat"},
            {"Label8", label, {241, 276, 0, 0}, "사이즈:"},
            {"edw", edit, {286, 272, 40, 20}, "300", "disabled"},
            {"Label9", label, {328, 276, 0, 0}, "*"},
            {"edh", edit, {337, 272, 40, 20}, "45", "disabled"},
            {"pnReplay", panel, {397, 232, 76, 73}},
            {"pnReplay/rb_once", radio, {0, 12, 79, 17}, "한번 재생", "checked flat"},
            {"pnReplay/rb_repet", radio, {0, 44, 79, 17}, "반복 재생", "flat"},
            {"msrc", typeid(TMemo), {4, 104, 285, 118}},
            {"pnNew", button, {4, 312, 110, 30}, "새 작업", "raised hand"},
            {"Panel1", button, {126, 312, 110, 30}, "태그 생성", "raised hand"},
            {"Panel2", button, {247, 312, 110, 30}, "미리보기", "raised hand"},
            {"Panel3", button, {368, 312, 110, 30}, "태그 복사", "raised hand"},
            {"Panel4", button, {408, 31, 33, 19}, "▶", "raised"},
            {"Panel5", button, {445, 31, 33, 19}, "■", "raised"},
            {"btDownload", button, {408, 8, 70, 19}, "다운로드", "raised"},
            {"Panel7", button, {408, 54, 70, 19}, "모두 다운", "raised"},
            {"Panel6", button, {408, 77, 70, 19}, "다운 폴더", "raised"},
            {"Panel8", button, {573, 412, 72, 20}, "다운 중지", "raised"},
            {"Shape1", shape, {407, 7, 72, 21}},
            {"Shape2", shape, {407, 30, 35, 21}},
            {"Shape3", shape, {444, 30, 35, 21}},
            {"Shape4", shape, {3, 311, 112, 32}},
            {"Shape5", shape, {125, 311, 112, 32}},
            {"Shape6", shape, {246, 311, 112, 32}},
            {"Shape7", shape, {367, 311, 112, 32}},
            {"Shape8", shape, {407, 76, 72, 21}},
            {"Shape9", shape, {431, 113, 35, 20}},
            {"Shape10", shape, {407, 53, 72, 21}},
            {"Shape11", shape, {572, 411, 74, 22}},
            {"pnCount", panel, {4, 411, 53, 21}, "", "lowered"},
            {"Bevel7", bevel, {61, 411, 392, 22}},
            {"pb", typeid(TGauge), {62, 412, 390, 20}},
            {"pnst", panel, {456, 412, 113, 21}, "0 KB / 0 KB", "lowered"},
            {"Logbox", list, {4, 349, 642, 58}},
            {"Label10",
             link,
             {5, 440, 0, 0},
             Concat({"제작 / 지원 : Orvane [ ", HomePageAddress, " ]"}),
             "hand"},
            {"Label2", link, {410, 440, 0, 0}, "사용 방법, ", "help"},
            {"Label11", link, {484, 440, 0, 0}, "탐색에 사용된 모든 소스 보기", "drag"},
            {"Image1", typeid(TImage), {485, 7, 159, 335}},
            {"Bevel6", bevel, {484, 6, 162, 338}},
        });
    EXPECT_EQ(EntriesOf(*w->cbHotkey), "F1,F2,F3,F4,F6,F7,F8,F9,F10");
    EXPECT_EQ(EntriesOf(*w->cbsize), "음악 재생용,작은 동영상,큰 동영상,사용자 지정");

    EXPECT_EQ(w->minimumSize(), QSize(650, 456));
    EXPECT_EQ(w->maximumSize(), QSize(650, 456));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->pos() + w->rect().center(), w->screen()->geometry().center());
}

TEST_F(Layout, SourceViewerHasEveryControlAndStretches) {
    Open();
    TfrmSrc& viewer = *w->frmSrc;
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), "Sonavel에서 검색한 전체 소스");
    EXPECT_EQ(viewer.size(), QSize(730, 558));
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    viewer.show();
    for (int growth : {0, 100}) {
        viewer.resize(730 + growth, 558 + growth);
        ExpectControls(
            viewer,
            {
                {"pnBottom", typeid(TPanel), {0, 520 + growth, 730 + growth, 38}},
                {"pnBottom/ss", typeid(TLabel), {8, 14, 0, 0}, "탐색 URL :"},
                {"pnBottom/edFurl", typeid(TEdit), {80, 10, 561 + growth, 20}},
                {"pnBottom/btClose", typeid(QPushButton), {650 + growth, 7, 75, 25}, "닫기"},
                {"Panel1", typeid(TPanel), {0, 0, 730 + growth, 520 + growth}, "", "raised"},
                {"Panel1/mmmsrc",
                 typeid(TMemo),
                 {1, 1, 728 + growth, 518 + growth},
                 "",
                 "read-only"},
            });
    }
}

}  // namespace

}  // namespace sonavel
