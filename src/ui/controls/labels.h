#pragma once

#include <QLabel>

#include "ui/controls/event.h"

namespace sonavel {

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    QColor FontColor() const { return palette().color(QPalette::WindowText); }
    void SetFontColor(const QColor& color);
};

// A label that reports the pointer and clicks.
class TLinkLabel final : public TLabel {
public:
    explicit TLinkLabel(QWidget* parent);

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;

private:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override { Fire(OnMouseMove); }
    void enterEvent(QEnterEvent*) override { Fire(OnMouseMove); }
    void leaveEvent(QEvent*) override { Fire(OnMouseLeave); }
};

}  // namespace sonavel
