// Clicks made while a capture blocks the window reach it all at once afterwards.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTimer>

#include "app/start_up.h"
#include "platform/qt/qt_dialogs.h"
#include "support/download_test.h"

namespace sonavel {

namespace {

const std::string kOverwriteQuestion = "파일이 이미 존재합니다.";

// Unlike Click it dispatches no events, so the control's action still waits.
void PressAndRelease(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

class WaitingClicks : public DownloadTest {
protected:
    WaitingClicks() {
        ports.dialogs = std::make_shared<QtDialogs>();
        ports.folderDialog = std::make_shared<QtFolderDialog>();
        fakes.downloadClient.files = {{"http://a/1.wma", "one"}, {"http://a/2.wma", "two"}};
        user.callOnTimeout([this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            dialogs.push_back(dialog->windowTitle().toStdString());
            QTest::keyClick(dialog, answer);
        });
        user.start(10);
    }

    void SetUp() override {
        Open();
        w->state.DownloadFolder = folder.Path("");
        w->edurl->SetText("http://a/1.wma");
        Fill(*w->capList, {"http://a/2.wma"});
    }

    QTimer user;
    Qt::Key answer = Qt::Key_Escape;
    Texts dialogs;
};

TEST_F(WaitingClicks, DoNothingInsideTheDialogOfAnEarlierClick) {
    answer = Qt::Key_Return;
    for (TPanelButton* second : {w->Panel7, w->btDownload}) {
        folder.Write("1.wma", "old");
        folder.Write("2.wma", "old");
        dialogs.clear();
        bool released = false;
        second->OnMouseUp = [&] { released = released || QApplication::activeModalWidget(); };

        PressAndRelease(w->btDownload);
        PressAndRelease(second);
        EXPECT_EQ(dialogs, Texts{}) << "a click ran directly";
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs, Texts{kOverwriteQuestion});
        EXPECT_EQ(folder.Content(), (Files{{"1.wma", "one"}, {"2.wma", "old"}}));
        EXPECT_TRUE(released);
        second->OnMouseUp = nullptr;
    }
}

TEST_F(WaitingClicks, DoNothingOnceTheWindowIsClosed) {
    PressAndRelease(w->btDownload);
    PressAndRelease(w->Panel6);
    PressAndRelease(w->Label2);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, Texts{});
    EXPECT_EQ(folder.Content(), Files{});
}

TEST_F(WaitingClicks, DoNothingOnAButtonThatAnEarlierClickDisabled) {
    w->btSetHotkey->setEnabled(true);
    fakes.hotkeys.registered.clear();
    w->cbHotkey->SetText("F2");
    PressAndRelease(w->btSetHotkey);
    Click(w->btSetHotkey);
    EXPECT_EQ(fakes.hotkeys.registered.size(), 1u);
}

TEST_F(WaitingClicks, ClosingEndsTheProgramAlsoWhenADialogOpensAfterwards) {
    w.reset();
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::topLevelAt(400, 400);
        window->close();
        ports.dialogs->AskYesNo(window, "", "too late");
    });
    QTimer rescue;
    rescue.callOnTimeout([] { QApplication::exit(EXIT_FAILURE); });
    rescue.start(std::chrono::seconds(30));
    EXPECT_EQ(RunApplication([&] { return ports; }, fakes.dialogs), 0);
}

}  // namespace

}  // namespace sonavel
