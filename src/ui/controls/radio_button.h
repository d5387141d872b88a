#pragma once

#include <QRadioButton>

#include "ui/controls/event.h"

namespace sonavel {

// Radio buttons with the same parent form a group.
class TRadioButton final : public QRadioButton {
public:
    explicit TRadioButton(QWidget* parent);

    // Fires when the button becomes checked, by the user or the program, after the others of its
    // group have been unchecked. Never when it was checked already.
    TNotifyEvent OnClick;
};

}  // namespace sonavel
