#pragma once

#include <QApplication>
#include <memory>

#include "app/start_up.h"

namespace sonavel {

// The application as the program sets it up, with real widgets but no display.
inline std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // "This plugin does not support raise()"
    auto application = std::make_unique<QApplication>(argc, argv);
    InitializeApplication();
    return application;
}

}  // namespace sonavel
