#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace sonavel {

// Whether this release completes a click: the left button, let go over the control.
inline bool CompletesClick(const QMouseEvent& release, const QWidget& control) {
    return release.button() == Qt::LeftButton && control.rect().contains(release.pos());
}

// Whether a click may run now. One made while a capture blocked the window has waited, and
// meanwhile the window may have closed, or an earlier click may have opened a dialog or disabled
// the control.
inline bool TakesClicks(const QWidget& control) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return control.isVisible() && control.isEnabled() &&
           (!modal || modal == control.window()->windowHandle());
}

}  // namespace sonavel
