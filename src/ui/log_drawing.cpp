// How a line of the log list looks.
#include <QPainter>

#include "ui/main_window.h"

namespace sonavel {

// Black on white, whether the line is selected or not.
void TfrmMain::LogboxDrawItem(QPainter& canvas, int Index, const QRect& Rect) const {
    canvas.fillRect(Rect, Qt::white);
    canvas.setPen(Qt::black);
    canvas.drawText(Rect.adjusted(0, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    Logbox->item(Index)->text());
}

}  // namespace sonavel
