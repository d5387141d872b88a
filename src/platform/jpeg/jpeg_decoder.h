#pragma once

#include <QImage>
#include <span>

namespace sonavel {

// Throws when the data is damaged in any way, also when it merely ends early.
QImage DecodeJpeg(std::span<const unsigned char> jpeg);

}  // namespace sonavel
