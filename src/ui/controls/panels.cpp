#include "ui/controls/panels.h"

#include <QPainter>

#include "platform/qt/qt_text.h"
#include "ui/controls/click.h"

namespace sonavel {

TPanel::TPanel(QWidget* parent) : TLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void TPanel::SetCaption(std::string_view caption) {
    setText(ToQString(caption));
}

void TPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TPanel::SetBevelOuter(Bevel bevel) {
    bevelOuter_ = bevel;
    update();
}

void TPanel::SetBevelInner(Bevel bevel) {
    bevelInner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), color_);
        DrawBevel(painter, rect(), bevelOuter_, palette());
        DrawBevel(painter, rect().adjusted(1, 1, -1, -1), bevelInner_, palette());
    }
    QLabel::paintEvent(event);
}

TPanelButton::TPanelButton(QWidget* parent) : TPanel(parent) {
    SetBevelOuter(Bevel::Raised);
    SetBevelInner(Bevel::Raised);
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
    QueueRelease(*event, *this, OnClick, OnMouseUp);
}

}  // namespace sonavel
