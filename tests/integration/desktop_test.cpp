#include <gmock/gmock.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_desktop.h"
#include "settings.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

namespace fs = std::filesystem;

// Takes what QDesktopServices would hand to the user's browser.
class UrlReceiver : public QObject {
    Q_OBJECT

public:
    Texts opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

class RealDesktop : public WindowTest {
protected:
    void SetUp() override {
        qputenv("TMPDIR", sharedTemp.Path().c_str());
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &browser, "Open");
        ports.shell = std::make_shared<QtShell>();
        ports.tempFolder = std::make_shared<QtTempFolder>();
        Open();
        w->edurl->SetText("http://a/song.mid");
    }

    void TearDown() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
        qputenv("TMPDIR", usualTemp);
    }

    void ExpectRefusedPreview() {
        Click(w->Panel2);
        EXPECT_EQ(fakes.dialogs.shown,
                  Texts{"error: Cannot use the temporary folder " + ownTemp + "."});
        EXPECT_TRUE(fs::is_empty(ownTemp));
        EXPECT_EQ(browser.opened, Texts{});
    }

    static constexpr const char* kSchemes[] = {"file", "http", "https"};
    const QByteArray usualTemp = qgetenv("TMPDIR");
    const TestFolder sharedTemp;
    const std::string ownTemp = sharedTemp.Path("sonavel-" + std::to_string(geteuid()));
    UrlReceiver browser;
};

TEST_F(RealDesktop, OpensTheHomePageAndAPreviewThatOnlyThisUserCanRead) {
    Click(w->Label10);
    Click(w->Panel2);
    EXPECT_EQ(browser.opened,
              (Texts{std::string(HomePageAddress), "file://" + ownTemp + "/preview.htm"}));
    EXPECT_THAT(ReadFile(ownTemp + "/preview.htm"), testing::HasSubstr("http://a/song.mid"));
    EXPECT_EQ(fs::status(ownTemp).permissions(), fs::perms::owner_all);

    fs::permissions(ownTemp, fs::perms::all);
    Click(w->Panel2);
    EXPECT_EQ(fs::status(ownTemp).permissions(), fs::perms::owner_all);
}

TEST_F(RealDesktop, RefusesALinkInPlaceOfItsFolder) {
    fs::create_directory(sharedTemp.Path("elsewhere"));
    fs::create_directory_symlink(sharedTemp.Path("elsewhere"), ownTemp);
    ExpectRefusedPreview();
}

TEST_F(RealDesktop, RefusesAFolderThatSomebodyElseOwns) {
    fs::create_directory(ownTemp);
    if (chown(ownTemp.c_str(), geteuid() + 1, -1) != 0)
        GTEST_SKIP() << "Only root can give it away";
    ExpectRefusedPreview();
}

}  // namespace

}  // namespace sonavel

#include "desktop_test.moc"
