#include "ui/controls/radio_button.h"

#include <QButtonGroup>

namespace sonavel {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    // Qt's implicit grouping would take in the radio buttons of the parent's panels as well.
    auto* siblings = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!siblings) siblings = new QButtonGroup(parent);
    siblings->addButton(this);

    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Fire(OnClick);
    });
}

}  // namespace sonavel
