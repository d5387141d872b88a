#include "ui/controls/click.h"

#include <QGuiApplication>

namespace sonavel {

namespace {

// The left button, let go over the control.
bool CompletesClick(const QMouseEvent& release, const QWidget& control) {
    return release.button() == Qt::LeftButton && control.rect().contains(release.pos());
}

// A click made while a capture blocked the window has waited. Meanwhile the window may have closed,
// or an earlier click may have opened a dialog or disabled the control.
bool TakesClicks(const QWidget& control) {
    return control.isVisible() && control.isEnabled() && !QGuiApplication::modalWindow();
}

}  // namespace

// Queued, because a click can last as long as a download, and until the release has been handled Qt
// sends every pointer movement to this control. It also lets a waiting close of the window go
// first, which a dialog opened by the click would swallow.
void QueueRelease(const QMouseEvent& release, QWidget& control, TNotifyEvent onClick,
                  TNotifyEvent onMouseUp) {
    QMetaObject::invokeMethod(
        &control,
        [&control, onClick, onMouseUp, clicked = CompletesClick(release, control)] {
            if (clicked && TakesClicks(control)) Fire(onClick);
            Fire(onMouseUp);
        },
        Qt::QueuedConnection);
}

}  // namespace sonavel
