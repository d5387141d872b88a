#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "support/window_test.h"

namespace sonavel {

namespace {

class TagBuilder : public WindowTest {
protected:
    void SetUp() override { Open(); }

    std::string Build(const std::string& address) {
        w->edurl->SetText(address);
        Click(w->Panel1);
        return w->msrc->Text();
    }

    std::string EnabledOptions() const {
        QStringList names;
        for (const QWidget* option : std::initializer_list<QWidget*>{
                 w->cbhide, w->cb_autoplay, w->cbsize, w->ckMPnew, w->edw, w->edh}) {
            if (option->isEnabled()) names << option->objectName();
        }
        return names.join(' ').toStdString();
    }
};

TEST_F(TagBuilder, WritesTheTagForTheChosenOptions) {
    const struct {
        std::vector<const char*> clicks;
        std::string address, tag;
    } cases[] = {
        {{}, "http://a/노래 1.mid?a&b", R"(<bgsound src="http://a/노래 1.mid?a&b" loop="1">)"},
        {{"rb_repet"}, "MMS://a", R"(<bgsound src="MMS://a" loop="infinite">)"},
        {{}, " ", R"(<bgsound src=" " loop="1">)"},
        {{}, R"(http://a/"><script>)", R"(<bgsound src="http://a/&quot;><script>" loop="1">)"},
        {{"rb_em"},
         "mms://a",
         R"(<embed src="mms://a" loop="false" width="300" height="45" AutoStart="true">)"},
        {{"rb_em", "cbhide", "cb_autoplay", "rb_repet"},
         "mms://a",
         R"(<embed src="mms://a" loop="true" hidden="true" AutoStart="false">)"},
        {{"rb_ob"},
         "mms://a/b.asf",
         R"(<object classid="CLSID:22D6F312-B0F6-11D0-94AB-0080C74C7E95" )"
         R"(type="application/x-oleobject" id="player" width="300" height="45">)"
         R"(<param name="filename" value="mms://a/b.asf"><param name="AutoStart" value="1">)"
         R"(<param name="EnableContextMenu" value="false"><param name="PlayCount" value="1">)"
         "</object>"},
        {{"rb_ob", "cbhide", "cb_autoplay", "ckMPnew", "rb_repet"},
         "mms://\"b.asf",
         R"(<object classid="CLSID:6BF52A52-394A-11d3-B153-00C04F79FAA6" )"
         R"(type="application/x-oleobject" id="player" width="300" height="45" )"
         R"(style="width:0;height:0;top:0;left:0">)"
         R"(<param name="filename" value="mms://&quot;b.asf"><param name="AutoStart" value="0">)"
         R"(<param name="EnableContextMenu" value="false"><param name="PlayCount" value="-1">)"
         "</object>"},
    };
    for (const auto& c : cases) {
        Open();
        w->msrc->SetText("an earlier tag");
        for (const char* name : c.clicks) Click(w->findChild<QWidget*>(name));
        EXPECT_EQ(Build(c.address), c.tag);
    }
}

TEST_F(TagBuilder, NamesTheObjectsParamByTheAddressesEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"mms://a/b.wma", "filename"},
        {"mms://zevizu/b.wma", "url"},
        {"mms://Zevizu/b.wma", "filename"},
        {"mms://a/b.mpeg", "url"},
        {"mms://a/b.ra", "url"},
        {"mms://a/b.가나다", "filename"},
        {"mms://a/b.가", "url"},
        {".", "filename"},
        {".ab", "filename"},
        {"a.", "url"},
        {"abc", "url"},
    };
    Click(w->rb_ob);
    for (const auto& [address, name] : cases) {
        EXPECT_THAT(Build(address),
                    testing::HasSubstr(Concat({"<param name=\"", name, "\" value=\"", address})));
    }
}

TEST_F(TagBuilder, RefusalsKeepTheMemo) {
    w->msrc->SetText("kept");
    EXPECT_EQ(Build(""), "kept");
    EXPECT_EQ(Build("mmsh://a"), "kept");
    EXPECT_EQ(fakes.dialogs.shown,
              (Texts{"message: 사운드 주소가 입력되어 있지 않습니다.",
                     "message: mms 주소는 bgsound 태그에서 동작하지 않습니다."}));
}

TEST_F(TagBuilder, TheKindDecidesWhichOptionsAreEnabled) {
    Click(w->rb_ob);
    EXPECT_EQ(EnabledOptions(), "cbhide cb_autoplay cbsize ckMPnew");
    w->rb_em->setChecked(true);
    EXPECT_EQ(EnabledOptions(), "cbhide cb_autoplay cbsize");
    Choose(w->cbsize, "사용자 지정");
    Click(w->rb_bg);
    EXPECT_EQ(EnabledOptions(), "edw edh");
}

TEST_F(TagBuilder, PresetsReplaceTypedSizes) {
    const std::pair<const char*, const char*> presets[] = {
        {"큰 동영상", R"(width="600" height="540")"},
        {"작은 동영상", R"(width="300" height="270")"},
        {"음악 재생용", R"(width="300" height="45")"},
    };
    Click(w->rb_em);
    for (const auto& [preset, size] : presets) {
        Choose(w->cbsize, "사용자 지정");
        EXPECT_THAT(Build("a"), testing::HasSubstr(R"( width="" height="" )"));
        QTest::keyClicks(w->edw, "50%");
        QTest::keyClicks(w->edh, "1\"");
        EXPECT_THAT(Build("a"), testing::HasSubstr(R"( width="50%" height="1&quot;" )"));
        Choose(w->cbsize, preset);
        EXPECT_THAT(Build("a"), testing::HasSubstr(size));
        EXPECT_EQ(EnabledOptions(), "cbhide cb_autoplay cbsize");
    }
}

TEST_F(TagBuilder, CopiesTheMemoAsPlainText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("earlier");
    Click(w->Panel3);
    EXPECT_EQ(clipboard->text(), "earlier");

    const std::string tag = Build("http://a");
    QTest::keyClicks(w->msrc, "<br>");
    QTest::keyClick(w->msrc, Qt::Key_Return);
    Click(w->Panel3);
    EXPECT_EQ(clipboard->text().toStdString(), "<br>\n" + tag);
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{"text/plain"});
    EXPECT_FALSE(w->msrc->textCursor().hasSelection());
    EXPECT_EQ(w->msrc->textCursor().position(), 0);
}

}  // namespace

}  // namespace sonavel
