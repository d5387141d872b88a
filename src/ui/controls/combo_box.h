#pragma once

#include <QComboBox>
#include <string>
#include <string_view>

#include "ui/controls/event.h"

namespace sonavel {

// A free text with a drop-down list.
class TComboBox final : public QComboBox {
public:
    explicit TComboBox(QWidget* parent);

    std::string Text() const { return currentText().toStdString(); }
    void SetText(std::string_view text);

    // Appends to the list and leaves the text alone.
    void AddItem(std::string_view item);

    // Fires when the user has chosen from the list, after the text has been set. Neither typing
    // nor SetText fires it.
    TNotifyEvent OnClick;
};

}  // namespace sonavel
