#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "ui/controls/event.h"

namespace sonavel {

// Answers the release of a mouse button from the event queue: first `onClick`, when the release
// completes a click and the control still takes clicks by then, and in any case `onMouseUp`.
void QueueRelease(const QMouseEvent& release, QWidget& control, TNotifyEvent onClick,
                  TNotifyEvent onMouseUp = {});

}  // namespace sonavel
