#pragma once

#include <QWidget>
#include <cstdint>

namespace sonavel {

// A horizontal bar from 0 to a maximum, black on white, with the percentage as text.
class TGauge final : public QWidget {
public:
    using QWidget::QWidget;

    void SetMaxValue(int64_t maxValue);

    // Always between 0 and the maximum.
    int64_t Progress() const { return progress_; }
    void SetProgress(int64_t progress);

    // 0 while the range is empty.
    int PercentDone() const { return ShareOf(100); }

private:
    int ShareOf(int whole) const;
    void paintEvent(QPaintEvent*) override;

    int64_t maxValue_ = 100;
    int64_t progress_ = 0;
};

}  // namespace sonavel
