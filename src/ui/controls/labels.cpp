#include "ui/controls/labels.h"

#include "ui/controls/click.h"

namespace sonavel {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TLabel::SetFontColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

TLinkLabel::TLinkLabel(QWidget* parent) : TLabel(parent) {
    setMouseTracking(true);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QueueRelease(*event, *this, OnClick);
}

}  // namespace sonavel
