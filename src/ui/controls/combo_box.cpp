#include "ui/controls/combo_box.h"

#include <QLineEdit>

#include "platform/qt/qt_text.h"

namespace sonavel {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Qt would complete typed text, add it to the list, and treat Enter or leaving the field as a
    // choice when the text spells an entry.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::activated, this, [this] { Fire(OnClick); });
}

void TComboBox::SetText(std::string_view text) {
    setCurrentIndex(findText(ToQString(text)));
    setEditText(ToQString(text));
}

void TComboBox::AddItem(std::string_view item) {
    const std::string text = Text();
    addItem(ToQString(item));
    SetText(text);
}

}  // namespace sonavel
