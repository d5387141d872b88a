#pragma once

#include <QString>
#include <string_view>

namespace sonavel {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For text that is shown on several lines: Qt knows only LF as a line break.
inline QString ToQStringLines(std::string_view text) {
    return ToQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace sonavel
