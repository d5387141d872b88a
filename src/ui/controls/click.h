#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace sonavel {

// Whether this release completes a click: the left button, let go over the control.
inline bool CompletesClick(const QMouseEvent& release, const QWidget& control) {
    return release.button() == Qt::LeftButton && control.rect().contains(release.pos());
}

}  // namespace sonavel
