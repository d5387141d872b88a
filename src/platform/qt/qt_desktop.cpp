/*
 * Hands addresses and files to the desktop through Qt, and keeps one temporary folder per user,
 * named after the user's id and checked afresh on each call.
 */
#include "platform/qt/qt_desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <stdexcept>

#include "platform/qt/qt_text.h"

namespace sonavel {

void QtShell::OpenAddress(std::string_view address) {
    QDesktopServices::openUrl(QUrl(ToQString(address)));
}

void QtShell::OpenFile(std::string_view path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

std::string QtTempFolder::Path() {
    const std::string path =
        QDir::tempPath().toStdString() + "/sonavel-" + std::to_string(geteuid());
    // The result is not looked at: after the first call the folder normally exists already, and
    // the check below decides either way.
    mkdir(path.c_str(), S_IRWXU);

    // Anybody could have put something of this name into the shared folder, a link included.
    struct stat status {};
    const bool own =
        lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
    if (!own || chmod(path.c_str(), S_IRWXU) != 0) {
        throw std::runtime_error("Cannot use the temporary folder " + path);
    }
    return path;
}

}  // namespace sonavel
