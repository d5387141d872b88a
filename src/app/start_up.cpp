#include "app/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "platform/qt/qt_text.h"
#include "settings.h"
#include "ui/controls/look.h"
#include "ui/error_report.h"
#include "ui/main_window.h"

namespace sonavel {

namespace {

// Qt's own texts: the boxes' buttons, the folder dialog and the edit menus. They stay English when
// the translation is not installed.
void LoadKoreanTranslation() {
    auto* korean = new QTranslator(qApp);
    if (korean->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(korean);
    }
}

}  // namespace

void InitializeApplication() {
    QApplication::setApplicationName(ToQString(kApplicationTitle));
    LoadKoreanTranslation();
    ApplyApplicationLook();
}

int RunApplication(const std::function<Ports()>& makePorts, Dialogs& dialogs) {
    std::unique_ptr<TfrmMain> frmMain;
    if (!RunGuarded(dialogs, [&] { frmMain = std::make_unique<TfrmMain>(makePorts()); })) {
        return EXIT_FAILURE;
    }
    // Qt would only post a request to quit, and forget it when any inner event loop starts.
    QObject::connect(qApp, &QApplication::lastWindowClosed, frmMain.get(),
                     [] { QApplication::exit(EXIT_SUCCESS); });
    frmMain->show();
    return QApplication::exec();
}

}  // namespace sonavel
