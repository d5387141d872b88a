#include "platform/qt/qt_desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace sonavel {

void QtShell::OpenAddress(std::string_view address) {
    QDesktopServices::openUrl(QUrl(ToQString(address)));
}

void QtShell::OpenFile(std::string_view path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

std::string QtTempFolder::Path() {
    return QDir::tempPath().toStdString();
}

}  // namespace sonavel
