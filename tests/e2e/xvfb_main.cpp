// main() of the end-to-end tests: a private X server, and an application on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "app/start_up.h"
#include "support/child_process.h"
#include "support/test_folder.h"

namespace sonavel {
namespace {

class XvfbEnvironment final : public testing::Environment {
    void SetUp() override {
        // The server picks a free display and prints its number once it is ready.
        const std::string command =
            "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>\"$0\"";
        xvfb_.emplace(std::vector<std::string>{"sh", "-c", command, folder_.Path("display")},
                      folder_.Path("log"));
        std::string number;
        if (!WaitFor(
                [&] { return (number = ReadFile(folder_.Path("display"))).ends_with('\n'); })) {
            throw std::runtime_error("Xvfb did not start: " + ReadFile(folder_.Path("log")));
        }
        qputenv("DISPLAY", ":" + QByteArray::fromStdString(number).trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("XDG_CONFIG_HOME", folder_.Path().c_str());
        qputenv("XDG_RUNTIME_DIR", folder_.Path().c_str());

        application_.emplace(argc_, argv_);
        // Qt's own folder dialog on every desktop, so that a test can fill it in.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        InitializeApplication();
    }

    void TearDown() override {
        application_.reset();
        xvfb_.reset();
    }

    int argc_ = 1;
    char* argv_[2] = {const_cast<char*>("e2e_tests"), nullptr};
    TestFolder folder_;
    std::optional<ChildProcess> xvfb_;
    std::optional<QApplication> application_;
};

}  // namespace
}  // namespace sonavel

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new sonavel::XvfbEnvironment);
    return RUN_ALL_TESTS();
}
