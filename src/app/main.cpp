/*
 * Creates the QApplication first, because the set-up and the ports need it, then hands control to
 * RunApplication.
 */
#include <QApplication>

#include "app/real_ports.h"
#include "app/start_up.h"
#include "platform/qt/qt_dialogs.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    sonavel::InitializeApplication();
    sonavel::QtDialogs dialogs;
    return sonavel::RunApplication(sonavel::MakeRealPorts, dialogs);
}
