#include "ui/controls/graphics.h"

#include <qdrawutil.h>
#include <QPainter>

namespace sonavel {

void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, const QPalette& palette) {
    if (bevel != Bevel::None) qDrawShadePanel(&painter, rect, palette, bevel == Bevel::Lowered, 1);
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), Bevel::Lowered, palette());
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush white(Qt::white);
    qDrawPlainRect(&painter, rect(), Qt::black, 1, &white);
}

void TImage::SetPicture(const QImage& picture) {
    setPixmap(QPixmap::fromImage(picture));
    resize(picture.size());
}

}  // namespace sonavel
