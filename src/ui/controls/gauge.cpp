#include "ui/controls/gauge.h"

#include <qdrawutil.h>
#include <QPainter>
#include <algorithm>

namespace sonavel {

void TGauge::SetMaxValue(int64_t maxValue) {
    maxValue_ = std::max<int64_t>(maxValue, 0);
    SetProgress(progress_);
}

void TGauge::SetProgress(int64_t progress) {
    progress_ = std::clamp<int64_t>(progress, 0, maxValue_);
    update();
}

int TGauge::ShareOf(int whole) const {
    return maxValue_ == 0 ? 0
                          : static_cast<int>(static_cast<double>(progress_) * whole / maxValue_);
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush white(Qt::white);
    qDrawPlainRect(&painter, rect(), Qt::black, 1, &white);

    const QString percentage = QString::number(PercentDone()) + '%';
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, percentage);

    // Where the bar covers the text, it is drawn again in white.
    const QRect bar(1, 1, ShareOf(width() - 2), height() - 2);
    painter.setClipRect(bar);
    painter.fillRect(bar, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, percentage);
}

}  // namespace sonavel
