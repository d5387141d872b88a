#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <type_traits>

#include "platform/qt/qt_text.h"

namespace sonavel {

// Makes a control at its place in `parent`, with its caption or start text.
template <class Control>
Control* Place(QWidget* parent, const char* name, const QRect& place, std::string_view text = {}) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    if constexpr (std::is_base_of_v<QLabel, Control> ||
                  std::is_base_of_v<QAbstractButton, Control>) {
        control->setText(ToQString(text));
    } else {
        // Without a caption, assistive tools would have nothing to tell it from the others by.
        control->setAccessibleName(name);
        if constexpr (requires { control->SetText(text); }) control->SetText(text);
    }
    return control;
}

// Makes a control that takes the size of its caption.
template <class Control>
Control* Place(QWidget* parent, const char* name, const QPoint& corner, std::string_view caption) {
    auto* control = Place<Control>(parent, name, QRect(corner, QSize()), caption);
    control->adjustSize();
    return control;
}

inline void SetHint(std::initializer_list<QWidget*> controls, std::string_view hint) {
    for (QWidget* control : controls) control->setToolTip(ToQStringLines(hint));
}

}  // namespace sonavel
