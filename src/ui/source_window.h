#pragma once

#include <QDialog>
#include <QPushButton>

#include "ui/controls/edit.h"
#include "ui/controls/memo.h"
#include "ui/controls/panels.h"

namespace sonavel {

// The source viewer: all HTML that the last capture read. Closing only hides it.
class TfrmSrc final : public QDialog {
public:
    explicit TfrmSrc(QWidget* owner);

    // Returns when the viewer has been closed; the thread's events are dispatched meanwhile.
    void ShowModal();

    // Adds one text that was read, under a header that says what it is.
    void AddSource(std::string_view header, std::string source);

    void btCloseClick();

    TPanel* pnBottom;
    QPushButton* btClose;
    TLabel* ss;
    TEdit* edFurl;
    TPanel* Panel1;
    TMemo* mmmsrc;

private:
    void resizeEvent(QResizeEvent*) override { AlignControls(); }
    void AlignControls();
};

}  // namespace sonavel
