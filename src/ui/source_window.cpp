/*
 * Builds a dialog that shows collected source text in a read-only memo, above a strip with an
 * address field and a close button. The constructor creates the resizable controls with empty
 * rectangles and leaves their geometry to AlignControls, which also runs on each resize. AddSource
 * appends text, and ShowModal centres the dialog and then waits in exec.
 */
#include "ui/source_window.h"

#include "text/text.h"
#include "ui/controls/look.h"
#include "ui/controls/place.h"

namespace sonavel {

TfrmSrc::TfrmSrc(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    setWindowTitle("Sonavel에서 검색한 전체 소스");
    resize(730, 558);
    setMinimumSize(240, 100);

    Panel1 = Place<TPanel>(this, "Panel1", QRect());
    Panel1->SetBevelOuter(Bevel::Raised);
    mmmsrc = Place<TMemo>(Panel1, "mmmsrc", QRect());
    mmmsrc->setFrameShape(QFrame::NoFrame);
    mmmsrc->setReadOnly(true);
    mmmsrc->setUndoRedoEnabled(false);

    pnBottom = Place<TPanel>(this, "pnBottom", QRect());
    ss = Place<TLabel>(pnBottom, "ss", QPoint(8, 14), "탐색 URL :");
    edFurl = Place<TEdit>(pnBottom, "edFurl", QRect());
    btClose = Place<QPushButton>(pnBottom, "btClose", QRect(), "닫기");
    btClose->setAutoDefault(false);
    connect(btClose, &QPushButton::clicked, this, &TfrmSrc::btCloseClick);

    AlignControls();
}

void TfrmSrc::AlignControls() {
    constexpr int kBottomHeight = 38;
    Panel1->setGeometry(0, 0, width(), height() - kBottomHeight);
    // One pixel on each side stays free for the panel's bevel.
    mmmsrc->setGeometry(Panel1->rect().adjusted(1, 1, -1, -1));
    pnBottom->setGeometry(0, Panel1->height(), width(), kBottomHeight);
    btClose->setGeometry(width() - 80, 7, 75, 25);
    // At a width of 730 the button starts at 650, so the field is 561 wide and ends at 641, 9
    // pixels before the button.
    edFurl->setGeometry(80, 10, btClose->x() - 89, 20);
}

void TfrmSrc::ShowModal() {
    CenterOnScreen(*this);
    exec();
}

void TfrmSrc::AddSource(std::string_view header, std::string source) {
    mmmsrc->Add(Concat({"\r\n\r\n", header, "\r\n"}));
    mmmsrc->Add(std::move(source));
}

void TfrmSrc::btCloseClick() {
    close();
}

}  // namespace sonavel
