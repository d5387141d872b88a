#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace sonavel {
namespace {

int RunBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, std::string_view text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, ToQStringLines(text), buttons, owner);
    // File names and error texts come from outside and must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

void RunOkBox(QMessageBox::Icon icon, std::string_view text) {
    // A box that did not belong to the always-on-top source viewer would open behind it.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    RunBox(owner, icon, QApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace

void QtDialogs::ShowMessage(std::string_view text) {
    RunOkBox(QMessageBox::NoIcon, text);
}

void QtDialogs::ShowWarning(std::string_view text) {
    RunOkBox(QMessageBox::Warning, text);
}

void QtDialogs::ShowError(std::string_view text) {
    RunOkBox(QMessageBox::Critical, text);
}

bool QtDialogs::AskYesNo(WindowHandle owner, std::string_view caption, std::string_view text) {
    return RunBox(owner, QMessageBox::NoIcon, ToQString(caption), text,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

std::string QtFolderDialog::Browse(WindowHandle owner, std::string_view title) {
    return QFileDialog::getExistingDirectory(owner, ToQString(title), QDir::homePath())
        .toStdString();
}

}  // namespace sonavel
