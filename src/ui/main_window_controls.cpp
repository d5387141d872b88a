// The main window's controls: their places and start values.
#include "platform/jpeg/jpeg_decoder.h"
#include "settings.h"
#include "text/text.h"
#include "ui/banner.h"
#include "ui/controls/look.h"
#include "ui/controls/place.h"
#include "ui/main_window.h"
#include "ui/size_presets.h"

namespace sonavel {

namespace {

constexpr std::string_view kHotkeyHint =
    "프로그램 시작시 단축키 설정 에러가 나시는분들을 위한 기능입니다.";
constexpr std::string_view kAsFoundHint =
    "힌트!\r\n"
    "이 주소로 가져오면 embed 및 bgsound 에서 재생이 불가능하며,\r\n"
    "object 태그를 사용해야만 재생이 가능합니다.\r\n"
    "하지만 한 태그로 여러곡을 한꺼번에 재생할 수 있다는 장점이\r\n"
    "있습니다.";
constexpr std::string_view kResolveHint =
    "힌트!\r\n"
    "이 주소로 가져오면 embed 및 bgsound 에서도 재생이 가능한\r\n"
    "장점이 있으며,  한개의 곡만 재생할 수 있다는 단점이 있습니다.";
constexpr std::string_view kNewerPlayerHint =
    "구버전의 Media Player 대신 새로운 버전의 Media Player를 삽입합니다.\r\n"
    "Object 태그로 재생이 안된다면 체크해보세요.\r\n"
    "( 푸키의 경우 처럼 파일 확장자가 정의되지 않은 확장자라면 체크 )";

constexpr QColor kGrayText(128, 128, 128);

}  // namespace

// The order of creation is the tab order.
void TfrmMain::CreateControls() {
    CreateCaptureControls();
    CreateTagOptions();
    CreateTagActions();
    CreateDownloadControls();
    Logbox = Place<TListBox>(this, "Logbox", {4, 349, 642, 58});
    Logbox->ItemHeight = 18;
    CreateFooterAndBanner();
}

void TfrmMain::CreateCaptureControls() {
    Label4 = Place<TLabel>(this, "Label4", QPoint(8, 10), "URL :");
    edurl = Place<TEdit>(this, "edurl", {44, 7, 357, 20});
    Label6 = Place<TLabel>(this, "Label6", QPoint(8, 32), "LIST:");
    capList = Place<TListBox>(this, "capList", {44, 30, 357, 66});

    Bevel1 = Place<TBevel>(this, "Bevel1", {295, 104, 184, 118});
    Label7 = Place<TLabel>(this, "Label7", QPoint(306, 117), "단축키: ");
    cbHotkey = Place<TComboBox>(this, "cbHotkey", {351, 113, 75, 20}, "선택");
    for (const char* key : {"F1", "F2", "F3", "F4", "F6", "F7", "F8", "F9", "F10"}) {
        cbHotkey->AddItem(key);
    }
    SetHint({Label7, cbHotkey}, kHotkeyHint);
    btSetHotkey = PlaceButton("btSetHotkey", {432, 114, 33, 18}, "SET");
    Shape9 = PlaceFrame("Shape9", btSetHotkey);

    np = Place<TPanel>(this, "np", {298, 143, 178, 74});
    rbt = Place<TRadioButton>(np, "rbt", {8, 4, 145, 17}, "주소 그대로 가져오기");
    Label3 = Place<TLabel>(np, "Label3", QPoint(8, 23), "http://.../player.asp?idx=123");
    rbr = Place<TRadioButton>(np, "rbr", {9, 39, 160, 17}, "실 주소 자동 검색");
    Label5 = Place<TLabel>(np, "Label5", QPoint(8, 58), "http://.../music1.asf");
    rbr->setChecked(true);
    Label3->SetFontColor(kGrayText);
    Label5->SetFontColor(kGrayText);
    SetHint({rbt, Label3}, kAsFoundHint);
    SetHint({rbr, Label5}, kResolveHint);
}

void TfrmMain::CreateTagOptions() {
    Bevel2 = Place<TBevel>(this, "Bevel2", {4, 228, 475, 79});
    Bevel3 = Place<TBevel>(this, "Bevel3", {136, 231, 2, 73});
    Bevel4 = Place<TBevel>(this, "Bevel4", {233, 231, 2, 73});
    Bevel5 = Place<TBevel>(this, "Bevel5", {385, 231, 2, 74});

    rb_bg = Place<TRadioButton>(this, "rb_bg", {9, 235, 125, 17}, "bgsound 태그 사용");
    rb_em = Place<TRadioButton>(this, "rb_em", {9, 260, 113, 17}, "embed 태그 사용");
    rb_ob = Place<TRadioButton>(this, "rb_ob", {9, 284, 113, 17}, "object 태그 사용");

    cbhide = Place<QCheckBox>(this, "cbhide", {144, 233, 86, 17}, "재생기 숨김");
    cb_autoplay = Place<QCheckBox>(this, "cb_autoplay", {144, 259, 86, 17}, "자동 재생");
    ckMPnew = Place<QCheckBox>(this, "ckMPnew", {144, 285, 81, 17}, "MPlayer 2");
    SetHint({ckMPnew}, kNewerPlayerHint);

    Label1 = Place<TLabel>(this, "Label1", QPoint(241, 246), "프리셋:");
    cbsize = Place<TComboBox>(this, "cbsize", {286, 242, 91, 20}, kDefaultSize.name);
    for (const SizePreset& preset : kSizePresets) cbsize->AddItem(preset.name);
    Label8 = Place<TLabel>(this, "Label8", QPoint(241, 276), "사이즈:");
    edw = Place<TEdit>(this, "edw", {286, 272, 40, 20}, kDefaultSize.width);
    Label9 = Place<TLabel>(this, "Label9", QPoint(328, 276), "*");
    edh = Place<TEdit>(this, "edh", {337, 272, 40, 20}, kDefaultSize.height);

    pnReplay = Place<TPanel>(this, "pnReplay", {397, 232, 76, 73});
    rb_once = Place<TRadioButton>(pnReplay, "rb_once", {0, 12, 79, 17}, "한번 재생");
    rb_repet = Place<TRadioButton>(pnReplay, "rb_repet", {0, 44, 79, 17}, "반복 재생");

    DrawFlat({rb_bg, rb_em, rb_ob, cbhide, cb_autoplay, ckMPnew, cbsize, rb_once, rb_repet});
    rb_bg->setChecked(true);
    rb_once->setChecked(true);
    cb_autoplay->setChecked(true);
    rb_bgClick();
    edw->setEnabled(false);
    edh->setEnabled(false);
}

void TfrmMain::CreateTagActions() {
    msrc = Place<TMemo>(this, "msrc", {4, 104, 285, 118});

    pnNew = PlaceButton("pnNew", {4, 312, 110, 30}, "새 작업");
    Shape4 = PlaceFrame("Shape4", pnNew);
    Panel1 = PlaceButton("Panel1", {126, 312, 110, 30}, "태그 생성");
    Shape5 = PlaceFrame("Shape5", Panel1);
    Panel2 = PlaceButton("Panel2", {247, 312, 110, 30}, "미리보기");
    Shape6 = PlaceFrame("Shape6", Panel2);
    Panel3 = PlaceButton("Panel3", {368, 312, 110, 30}, "태그 복사");
    Shape7 = PlaceFrame("Shape7", Panel3);
    for (QWidget* button : {pnNew, Panel1, Panel2, Panel3})
        button->setCursor(Qt::PointingHandCursor);

    Panel4 = PlaceButton("Panel4", {408, 31, 33, 19}, "▶");
    Shape2 = PlaceFrame("Shape2", Panel4);
    Panel5 = PlaceButton("Panel5", {445, 31, 33, 19}, "■");
    Shape3 = PlaceFrame("Shape3", Panel5);
}

void TfrmMain::CreateDownloadControls() {
    btDownload = PlaceButton("btDownload", {408, 8, 70, 19}, "다운로드");
    Shape1 = PlaceFrame("Shape1", btDownload);
    Panel7 = PlaceButton("Panel7", {408, 54, 70, 19}, "모두 다운");
    Shape10 = PlaceFrame("Shape10", Panel7);
    Panel6 = PlaceButton("Panel6", {408, 77, 70, 19}, "다운 폴더");
    Shape8 = PlaceFrame("Shape8", Panel6);
    Panel8 = PlaceButton("Panel8", {573, 412, 72, 20}, "다운 중지");
    Shape11 = PlaceFrame("Shape11", Panel8);

    pnCount = Place<TPanel>(this, "pnCount", {4, 411, 53, 21});
    pnCount->SetBevelOuter(Bevel::Lowered);
    Bevel7 = Place<TBevel>(this, "Bevel7", {61, 411, 392, 22});
    pb = Place<TGauge>(this, "pb", {62, 412, 390, 20});
    pnst = Place<TPanel>(this, "pnst", {456, 412, 113, 21}, "0 KB / 0 KB");
    pnst->SetBevelOuter(Bevel::Lowered);
}

void TfrmMain::CreateFooterAndBanner() {
    Label10 = Place<TLinkLabel>(this, "Label10", QPoint(5, 440),
                                Concat({"제작 / 지원 : Orvane [ ", HomePageAddress, " ]"}));
    Label10->setCursor(Qt::PointingHandCursor);
    Label2 = Place<TLinkLabel>(this, "Label2", QPoint(410, 440), "사용 방법, ");
    Label2->setCursor(Qt::WhatsThisCursor);
    Label2->SetFontColor(Qt::black);
    Label11 = Place<TLinkLabel>(this, "Label11", QPoint(484, 440), "탐색에 사용된 모든 소스 보기");
    Label11->setCursor(Qt::DragCopyCursor);

    Bevel6 = Place<TBevel>(this, "Bevel6", {484, 6, 162, 338});
    Image1 = Place<TImage>(this, "Image1", QPoint(485, 7), "");
    Image1->SetPicture(DecodeJpeg(BannerJpeg()));
}

TPanelButton* TfrmMain::PlaceButton(const char* name, const QRect& place,
                                    std::string_view caption) {
    auto* button = Place<TPanelButton>(this, name, place, caption);
    button->OnMouseDown = [button] { pnNewMouseDown(*button); };
    button->OnMouseUp = [button] { pnNewMouseUp(*button); };
    return button;
}

TShape* TfrmMain::PlaceFrame(const char* name, QWidget* button) {
    auto* frame = Place<TShape>(this, name, button->geometry().adjusted(-1, -1, 1, 1));
    frame->stackUnder(button);
    return frame;
}

}  // namespace sonavel
