#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/start_up.h"
#include "platform/qt/qt_dialogs.h"
#include "support/window_test.h"
#include "ui/error_report.h"

namespace sonavel {

namespace {

using StartUp = WindowTest;

TEST(ErrorBox, AddsAFullStopUnlessTheMessageEndsInOneOrALowerCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"Failed", "Failed."},
        {"Failed.", "Failed."},
        {"Failed!", "Failed!"},
        {"(3)", "(3)"},
        {"/tmp/", "/tmp/."},
        {"실패", "실패."},
        {"", ""},
    };
    for (const auto& [message, text] : cases) EXPECT_EQ(ErrorBoxText(message), text);
}

TEST_F(StartUp, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
    fakes.mediaPlayer.failsToStop = true;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<TfrmMain*>(QApplication::topLevelAt(400, 400));
        Click(window->Panel5);
        Click(window->Label10);
        window->close();
    });
    EXPECT_EQ(RunApplication([&] { return ports; }, fakes.dialogs), 0);
    EXPECT_EQ(fakes.dialogs.shown, Texts{"error: The player is stuck."});
    EXPECT_EQ(fakes.shell.addresses.size(), 1u);
}

TEST_F(StartUp, EndsBeforeAnyWindowWhenAPortCannotBeMade) {
    EXPECT_NE(
        RunApplication([]() -> Ports { throw std::runtime_error("No player"); }, fakes.dialogs), 0);
    EXPECT_EQ(fakes.dialogs.shown, Texts{"error: No player."});
}

TEST_F(StartUp, WithoutTheBrowserObjectTheWindowOpensAndAKeyCanBeSetByHand) {
    fakes.browser.failsToCreate = true;
    fakes.browser.windows = {{"<p>"}};
    Open();
    EXPECT_EQ(fakes.dialogs.shown, Texts{"error: No browser object."});
    EXPECT_TRUE(w->windowTitle().contains("Sonavel Build 5 Final"));
    EXPECT_TRUE(w->state.FirstPass);
    EXPECT_THAT(fakes.hotkeys.registered, testing::IsEmpty());
    EXPECT_EQ(w->cbHotkey->Text(), "선택");

    Choose(w->cbHotkey, "F2");
    Click(w->btSetHotkey);
    fakes.hotkeys.Press();
    EXPECT_EQ(Log().at(0), " ▶ 에러: Internet Explorer 객체에 연결할 수 없습니다.");
}

TEST_F(StartUp, SourceViewerIsModalAndKeepsItsContent) {
    Open();
    w->frmSrc->mmmsrc->Add("<p>\r\n가\u00A0나");
    for (int showing = 0; showing < 2; ++showing) {
        std::string shown;
        QTest::mouseClick(w->Label11, Qt::LeftButton);
        QTimer::singleShot(0, w.get(), [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), w->frmSrc);
            shown = w->frmSrc->mmmsrc->document()->toRawText().toStdString();
            Click(w->frmSrc->btClose);
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, "<p>\u2029가\u00A0나\u2029");
        EXPECT_FALSE(w->frmSrc->isVisible());
        EXPECT_TRUE(w->isVisible());
    }
}

// Looks at the message box that opens next and presses a key in it.
void AnswerNextBox(const char* caption, QMessageBox::Icon icon, Qt::Key key) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), caption);
        EXPECT_EQ(box->icon(), icon);
        EXPECT_EQ(box->text(), "<b>a\nb");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        QTest::keyClick(box, key);
    });
}

TEST(MessageBoxes, HaveKoreanButtons) {
    const QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().toStdString(), "확인");
    EXPECT_THAT(box.button(QMessageBox::No)->text().toStdString(), testing::StartsWith("아니"));
}

TEST(MessageBoxes, CarryTheTitleTheirIconAndPlainText) {
    QtDialogs dialogs;
    AnswerNextBox("Sonavel", QMessageBox::NoIcon, Qt::Key_Return);
    dialogs.ShowMessage("<b>a\r\nb");
    AnswerNextBox("Sonavel", QMessageBox::Warning, Qt::Key_Return);
    dialogs.ShowWarning("<b>a\r\nb");
    AnswerNextBox("Sonavel", QMessageBox::Critical, Qt::Key_Return);
    dialogs.ShowError("<b>a\r\nb");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        AnswerNextBox("질문", QMessageBox::NoIcon, key);
        EXPECT_EQ(dialogs.AskYesNo(nullptr, "질문", "<b>a\r\nb"), key == Qt::Key_Return);
    }
}

}  // namespace

}  // namespace sonavel
