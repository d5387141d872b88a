#pragma once

#include <QLineEdit>
#include <limits>
#include <string>

#include "platform/qt/qt_text.h"

namespace sonavel {

class TEdit final : public QLineEdit {
public:
    explicit TEdit(QWidget* parent) : QLineEdit(parent) {
        // Qt's default would silently cut a very long address.
        setMaxLength(std::numeric_limits<int>::max());
    }

    std::string Text() const { return text().toStdString(); }

    void SetText(std::string_view text) {
        setText(ToQString(text));
        setCursorPosition(0);
    }
};

}  // namespace sonavel
