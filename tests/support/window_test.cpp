#include "support/window_test.h"

#include <QAbstractItemView>

#include "support/markup.h"

namespace sonavel {

void Choose(TComboBox* box, const std::string& entry) {
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(box->findText(ToQString(entry)), 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

void WindowTest::Open() {
    w.reset();
    w = std::make_unique<TfrmMain>(ports);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), 30'000));
}

void WindowTest::CapturePlaylist(const std::string& reply) {
    fakes.playlistClient.replies["http://a/list.asp"] = reply;
    fakes.browser.windows = {{UrlParam("http://a/list.asp")}};
    fakes.hotkeys.Press();
}

}  // namespace sonavel
