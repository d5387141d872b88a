#include <gmock/gmock.h>

#include "settings.h"
#include "support/window_test.h"

namespace sonavel {

namespace {

class Controls : public WindowTest {
protected:
    void SetUp() override { Open(); }

    QColor PixelOf(QWidget* control, int x, int y) const {
        return w->grab().toImage().pixelColor(control->mapTo(w.get(), QPoint(x, y)));
    }

    // Judged by what is drawn: the face's colour and the inner bevel's lower edge.
    std::string LookOf(TPanelButton* button) const {
        const QColor face = PixelOf(button, 4, 4);
        const bool innerBevel = PixelOf(button, 4, button->height() - 2) != face;
        if (face == QColor(210, 233, 255) && !innerBevel) return "pressed";
        return face == w->palette().color(QPalette::Button) && innerBevel ? "released" : "mixed";
    }
};

TEST_F(Controls, PanelButtonStaysPressedUntilItsClickHasRun) {
    const struct {
        Qt::MouseButton button;
        QPoint release;
        Texts looksDuringClick;
    } cases[] = {
        {Qt::LeftButton, {5, 5}, {"pressed"}},
        {Qt::LeftButton, {5, -20}, {}},
        {Qt::RightButton, {5, 5}, {}},
    };
    for (const auto& c : cases) {
        Texts looks;
        // With an empty address, this button's action is a message box.
        fakes.dialogs.whileNextIsOpen = [&] { looks.push_back(LookOf(w->Panel1)); };
        QTest::mousePress(w->windowHandle(), c.button, {}, w->Panel1->pos() + QPoint(5, 5));
        EXPECT_EQ(LookOf(w->Panel1), "pressed");
        QTest::mouseRelease(w->windowHandle(), c.button, {}, w->Panel1->pos() + c.release);
        QCoreApplication::processEvents();
        EXPECT_EQ(looks, c.looksDuringClick);
        EXPECT_EQ(LookOf(w->Panel1), "released");
        EXPECT_NE(w->focusWidget(), w->Panel1);
    }
    EXPECT_EQ(PixelOf(w->Panel1, -1, -1), QColor(Qt::black));
}

TEST_F(Controls, LinksAreBlueUnderThePointer) {
    for (TLinkLabel* link : {w->Label10, w->Label2, w->Label11}) {
        QTest::mouseMove(w->windowHandle(), link->geometry().center());
        EXPECT_EQ(link->FontColor(), QColor(Qt::blue));
        QTest::mouseMove(w->windowHandle(), QPoint(300, 225));
        EXPECT_EQ(link->FontColor(), QColor(Qt::black));
    }
    Click(w->Label10);
    EXPECT_EQ(fakes.shell.addresses, Texts{std::string(HomePageAddress)});
}

TEST_F(Controls, RadioButtonFiresOnceAfterItsSiblingsAreUnchecked) {
    const std::function<void(TRadioButton*)> byUser = [](auto* radio) { Click(radio); };
    const std::function<void(TRadioButton*)> byProgram = [](auto* radio) {
        radio->setChecked(true);
    };
    for (const auto& check : {byUser, byProgram}) {
        Open();
        std::vector<bool> siblingCheckedAtClick;
        w->rb_em->OnClick = [&] { siblingCheckedAtClick.push_back(w->rb_bg->isChecked()); };
        w->rb_bg->OnClick = [] { ADD_FAILURE() << "unchecking fired a click"; };
        check(w->rb_em);
        check(w->rb_em);
        EXPECT_EQ(siblingCheckedAtClick, std::vector{false});
        EXPECT_TRUE(w->rb_once->isChecked() && w->rbr->isChecked()) << "another group changed";

        check(w->rb_repet);
        check(w->rbt);
        EXPECT_TRUE(w->rb_em->isChecked() && w->rb_repet->isChecked() && w->rbt->isChecked());
        EXPECT_FALSE(w->rb_once->isChecked() || w->rbr->isChecked());
    }
}

TEST_F(Controls, ComboBoxFiresOnlyForAChoiceFromItsList) {
    TComboBox* box = w->cbHotkey;
    box->setEnabled(true);
    Texts textsAtClick;
    box->OnClick = [&] { textsAtClick.push_back(box->Text()); };

    box->SetText("F2");
    for (const char* typed : {"F4", "f3", "F", "new"}) {
        box->setFocus();
        box->clearEditText();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        w->edurl->setFocus();
        EXPECT_EQ(box->Text(), typed);
    }
    EXPECT_EQ(textsAtClick, Texts{});
    EXPECT_EQ(box->count(), 9);

    Choose(box, "F2");
    Choose(box, "F7");
    Choose(box, "F7");
    EXPECT_EQ(textsAtClick, (Texts{"F2", "F7", "F7"}));
}

TEST_F(Controls, GaugeKeepsItsProgressInRange) {
    const struct {
        int64_t max, progress, kept;
        int percent;
    } cases[] = {
        {200, 50, 50, 25},
        {200, 999, 200, 100},
        {200, -1, 0, 0},
        {0, 5, 0, 0},
        {8'000'000'000, 6'000'000'000, 6'000'000'000, 75},
    };
    for (const auto& c : cases) {
        w->pb->SetMaxValue(c.max);
        w->pb->SetProgress(c.progress);
        EXPECT_EQ(w->pb->Progress(), c.kept);
        EXPECT_EQ(w->pb->PercentDone(), c.percent);
        EXPECT_EQ(PixelOf(w->pb, 150, 3), QColor(c.percent > 50 ? Qt::black : Qt::white));
    }
}

TEST_F(Controls, EditKeepsAVeryLongAddress) {
    const std::string address = "mms://a/" + std::string(40'000, 'x');
    w->edurl->SetText(address);
    EXPECT_EQ(w->edurl->Text(), address);
}

}  // namespace

}  // namespace sonavel
