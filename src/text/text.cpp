#include "text/text.h"

#include <algorithm>

namespace sonavel {

std::string LowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerCase(c);
    return lowered;
}

std::string_view Trim(std::string_view text) {
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view marker) {
    return text.find(marker) != npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> markers) {
    return std::ranges::any_of(markers, [&](auto marker) { return Contains(text, marker); });
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    for (size_t at; !from.empty() && (at = text.find(from)) != npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string Concat(std::initializer_list<std::string_view> pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string result;
    result.reserve(size);
    for (std::string_view piece : pieces) result.append(piece);
    return result;
}

std::string WithTrailingSlash(std::string_view folder) {
    return Concat({folder, folder.ends_with('/') ? "" : "/"});
}

std::string WithCrLfLines(std::string_view text) {
    std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    return ReplaceAll(lines, "\n", "\r\n");
}

}  // namespace sonavel
