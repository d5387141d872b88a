#pragma once

#include <string>
#include <string_view>

#include "ui/controls/event.h"
#include "ui/controls/graphics.h"
#include "ui/controls/labels.h"

namespace sonavel {

// A plain area with a centred caption and up to two bevels. It starts without bevels.
class TPanel : public TLabel {
public:
    explicit TPanel(QWidget* parent);

    std::string Caption() const { return text().toStdString(); }
    void SetCaption(std::string_view caption);

    QColor ButtonFace() const { return palette().color(QPalette::Button); }
    void SetColor(const QColor& color);

    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel bevel);
    void SetBevelInner(Bevel bevel);

private:
    void paintEvent(QPaintEvent* event) override;

    QColor color_ = ButtonFace();
    Bevel bevelOuter_ = Bevel::None;
    Bevel bevelInner_ = Bevel::None;
};

// A panel that acts as a push button and takes no keyboard focus.
class TPanelButton final : public TPanel {
public:
    explicit TPanelButton(QWidget* parent);

    TNotifyEvent OnMouseDown;  // any mouse button
    TNotifyEvent OnClick;      // runs to its end before OnMouseUp
    TNotifyEvent OnMouseUp;

private:
    void mousePressEvent(QMouseEvent*) override { Fire(OnMouseDown); }
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sonavel
