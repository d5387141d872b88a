// The names of downloaded files. Path separators, control characters and a leading "." become "_",
// so whatever an address or a title says, the file lies visibly and directly in the download
// folder.
#pragma once

#include <string>
#include <string_view>

#include "text/string_list.h"

namespace sonavel {

// The text after the last "/", "\" or ":", a query string included.
std::string PlainFileName(std::string_view address);

// "[singer]song" and the address's extension, for the title "singer＃song".
// The plain name when the title has no second piece.
std::string TitledFileName(std::string_view title, std::string_view address);

// The pieces between the delimiters; an empty last piece is left out.
TStringList SplitByDelimiter(std::string_view delimiter, std::string_view text);

}  // namespace sonavel
