#include <gmock/gmock.h>

#include <QPainter>
#include <QScrollBar>

#include "support/window_test.h"

namespace sonavel {

namespace {

using LogList = WindowTest;

TEST_F(LogList, ShowsThreeLinesAndFollowsTheNewest) {
    Open();
    QScrollBar* scrollBar = w->Logbox->verticalScrollBar();
    for (const char* line : {"one", "", "three"}) w->AddLog(line);
    QCoreApplication::processEvents();
    EXPECT_FALSE(scrollBar->isVisible());

    for (int i = 0; i < 20; ++i) w->AddLog(std::string(300, 'W'));
    scrollBar->setValue(0);
    w->AddLog("newest");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Logbox->Count(), 24);
    EXPECT_EQ(w->Logbox->ItemIndex(), 23);
    EXPECT_EQ(w->Logbox->visualItemRect(w->Logbox->item(23)),
              QRect(0, 36, w->Logbox->viewport()->width(), 18));
    EXPECT_TRUE(scrollBar->isVisible());
    EXPECT_FALSE(w->Logbox->horizontalScrollBar()->isVisible());
}

TEST_F(LogList, DrawsBlackOnWhiteOnePixelBelowTheSlotsTopAlsoWhenSelected) {
    Open();
    const std::string line = " ▶ 탐색중 : " + std::string(200, 'W');
    w->AddLog(line);
    w->AddLog(line);

    QPixmap expected(w->Logbox->viewport()->size());
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setFont(w->font());
        for (int slotTop : {0, 18}) {
            painter.drawText(QRect(0, slotTop + 1, 9999, 17), Qt::AlignTop, ToQString(line));
        }
    }
    const auto drawn = [&] { return w->Logbox->viewport()->grab().toImage(); };
    EXPECT_TRUE(drawn() == expected.toImage());

    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Logbox->setFocus();
    const QRect first(0, 0, 600, 18), insideSecond(1, 19, 600, 16);
    EXPECT_FALSE(drawn() == expected.toImage()) << "no focus rectangle";
    EXPECT_TRUE(drawn().copy(first) == expected.toImage().copy(first));
    EXPECT_TRUE(drawn().copy(insideSecond) == expected.toImage().copy(insideSecond));
}

}  // namespace

}  // namespace sonavel
