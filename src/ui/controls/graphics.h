#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace sonavel {

enum class Bevel { None, Lowered, Raised };

// Draws a one-pixel bevel along the inside of `rect`.
void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, const QPalette& palette);

// A lowered box around other controls; two pixels wide, it is a lowered vertical line.
class TBevel final : public QWidget {
public:
    explicit TBevel(QWidget* parent);

private:
    void paintEvent(QPaintEvent*) override;
};

// White, with a black one-pixel outline.
class TShape final : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override;
};

class TImage final : public QLabel {
public:
    using QLabel::QLabel;

    // The control takes the picture's size.
    void SetPicture(const QImage& picture);
};

}  // namespace sonavel
