#include "ui/main_window.h"

#include <QContextMenuEvent>

#include "platform/qt/qt_text.h"
#include "settings.h"
#include "text/address_text.h"
#include "text/text.h"
#include "ui/controls/look.h"
#include "ui/error_report.h"

namespace sonavel {

namespace {

constexpr QColor kPressedColor(210, 233, 255);

}  // namespace

TfrmMain::TfrmMain(Ports ports)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      ports_(std::move(ports)) {
    setFixedSize(650, 456);
    CenterOnScreen(*this);
    CreateControls();
    ConnectEvents();
    Guarded (&TfrmMain::FormCreate)();
    frmSrc = new TfrmSrc(this);
}

TfrmMain::~TfrmMain() {
    // The ports may outlive the window.
    ports_.hotkeys->OnHotKey = nullptr;
    HttpCli1.OnDocData = nullptr;
    HttpCli1.OnDocEnd = nullptr;
}

void TfrmMain::ConnectEvents() {
    ports_.hotkeys->OnHotKey = Guarded(&TfrmMain::WMHotKey);
    btSetHotkey->OnClick = Guarded(&TfrmMain::btSetHotkeyClick);
    capList->OnClick = Guarded(&TfrmMain::capListClick);
    pnNew->OnClick = Guarded(&TfrmMain::pnNewClick);

    rb_bg->OnClick = Guarded(&TfrmMain::rb_bgClick);
    rb_em->OnClick = Guarded(&TfrmMain::rb_emClick);
    rb_ob->OnClick = Guarded(&TfrmMain::rb_obClick);
    cbsize->OnClick = Guarded(&TfrmMain::cbsizeClick);
    Panel1->OnClick = Guarded(&TfrmMain::Panel1Click);
    Panel2->OnClick = Guarded(&TfrmMain::Panel2Click);
    Panel3->OnClick = Guarded(&TfrmMain::Panel3Click);
    Panel4->OnClick = Guarded(&TfrmMain::Panel4Click);
    Panel5->OnClick = Guarded(&TfrmMain::Panel5Click);

    btDownload->OnClick = Guarded(&TfrmMain::btDownloadClick);
    Panel6->OnClick = Guarded(&TfrmMain::Panel6Click);
    Panel7->OnClick = Guarded(&TfrmMain::Panel7Click);
    Panel8->OnClick = Guarded(&TfrmMain::Panel8Click);
    // No guard: an error in a data event is the client's to catch, and ends its transfer.
    HttpCli1.OnDocData = [this] { HttpCli1DocData(); };
    HttpCli1.OnDocEnd = [this] { HttpCli1DocEnd(); };

    Logbox->OnDrawItem = std::bind_front(&TfrmMain::LogboxDrawItem, this);
    Label10->OnClick = Guarded(&TfrmMain::Label10Click);
    Label2->OnClick = Guarded(&TfrmMain::Label2Click);
    Label11->OnClick = Guarded(&TfrmMain::Label11Click);
    for (TLinkLabel* link : {Label10, Label2, Label11}) {
        link->OnMouseMove = [link] { Label10MouseMove(*link); };
        link->OnMouseLeave = [link] { Label10MouseLeave(*link); };
    }
}

TNotifyEvent TfrmMain::Guarded(void (TfrmMain::*handler)()) {
    return [this, handler] { RunGuarded(*ports_.dialogs, std::bind_front(handler, this)); };
}

void TfrmMain::closeEvent(QCloseEvent*) {
    Guarded (&TfrmMain::FormClose)();
}

// No control under the pointer has a use for it, so a right click on the stop button or on its
// frame arrives here.
void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    if (Shape11->geometry().contains(event->pos())) Guarded (&TfrmMain::Shape11ContextPopup)();
}

void TfrmMain::FormCreate() {
    state.TitleNaming = false;
    state.FirstPass = true;
    setWindowTitle(ToQString(Concat(
        {"[ ", SplitAddress(HomePageAddress).host,
         " ]  Sonavel Build 5 Final [ 음악,뮤비,영화 주소 긁어오기 / 파일 다운 / 태그보기]"})));
    FShellWindows = ports_.browser->CreateShellWindows();
    RegisterStartUpHotkey();
}

void TfrmMain::FormClose() {
    ReleaseHotkey();
    // A running transfer would keep the program alive behind its closed window.
    HttpCli1.Abort();
}

void TfrmMain::pnNewMouseDown(TPanel& Sender) {
    Sender.SetColor(kPressedColor);
    Sender.SetBevelInner(Bevel::None);
}

void TfrmMain::pnNewMouseUp(TPanel& Sender) {
    Sender.SetColor(Sender.ButtonFace());
    Sender.SetBevelInner(Bevel::Raised);
}

void TfrmMain::Label10MouseMove(TLabel& Sender) {
    Sender.SetFontColor(Qt::blue);
}

void TfrmMain::Label10MouseLeave(TLabel& Sender) {
    Sender.SetFontColor(Qt::black);
}

void TfrmMain::Label10Click() {
    ports_.shell->OpenAddress(HomePageAddress);
}

void TfrmMain::Label11Click() {
    frmSrc->ShowModal();
}

}  // namespace sonavel
