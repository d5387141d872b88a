// main() of the tests that need real widgets but no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/start_up.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // "This plugin does not support raise()"
    const QApplication application(argc, argv);
    sonavel::InitializeApplication();
    return RUN_ALL_TESTS();
}
