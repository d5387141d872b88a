#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// The bytes of the page that frames `tag` for a preview: CP949, with CR LF after every line.
std::string PreviewPageBytes(std::string_view tag);

}  // namespace sonavel
