#pragma once

#include <gmock/gmock.h>
#include <QTest>
#include <memory>

#include "fakes/fake_ports.h"
#include "support/lists.h"
#include "support/test_folder.h"
#include "ui/main_window.h"

namespace sonavel {

// A click that goes through the window like a user's, and whatever it sets off.
inline void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {}) {
    // Near the left edge, where a radio button or check box is sure to react.
    if (at.isNull()) at = QPoint(8, control->height() / 2);
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), button, {}, control->mapTo(window, at));
    QCoreApplication::processEvents();
}

// The user opens the drop-down list and picks an entry.
void Choose(TComboBox* box, const std::string& entry);

// A fresh main window on fake ports. A test changes `fakes` or `ports` and then calls Open.
class WindowTest : public testing::Test {
protected:
    void Open();

    // The hotkey on a page whose player names a playlist page, which gives this reply.
    void CapturePlaylist(const std::string& reply);

    Texts Log() const { return Items(*w->Logbox); }
    std::string Viewer() const { return w->frmSrc->mmmsrc->Text(); }

    FakePorts fakes;
    Ports ports = fakes.Bundle();
    std::unique_ptr<TfrmMain> w;
};

// What the source viewer shows for one text that was read.
inline std::string ViewerEntry(std::string_view what, std::string_view source) {
    return Concat({"\n\n ▶ ", what, "...\n\n", source, "\n"});
}

}  // namespace sonavel
