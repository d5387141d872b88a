#include "ui/controls/look.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace sonavel {

void ApplyApplicationLook() {
    // The style's own colours too: the black and blue texts would vanish on a dark desktop theme.
    QApplication::setPalette(QApplication::setStyle("Windows")->standardPalette());

    QFont font(QStringList{"Gulim", "NanumGothic"});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void DrawFlat(std::initializer_list<QWidget*> controls) {
    QStyle* flat = QStyleFactory::create("Fusion");
    flat->setParent(qApp);
    for (QWidget* control : controls) control->setStyle(flat);
}

void CenterOnScreen(QWidget& window) {
    window.move(window.screen()->geometry().center() - window.rect().center());
}

}  // namespace sonavel
