#pragma once

#include <QWidget>
#include <initializer_list>

namespace sonavel {

// The classic three-dimensional look and the Korean font, for every window of the application.
void ApplyApplicationLook();

// Draws these controls without the three-dimensional look.
void DrawFlat(std::initializer_list<QWidget*> controls);

void CenterOnScreen(QWidget& window);

}  // namespace sonavel
