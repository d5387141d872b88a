// Byte-wise helpers for UTF-8 text. None of them depends on the locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sonavel {

inline constexpr size_t npos = std::string_view::npos;

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Lowers A to Z and changes nothing else.
std::string LowerCase(std::string_view text);

// Removes the characters of code 0 to 32 from both ends.
std::string_view Trim(std::string_view text);

// Whether nothing is left after trimming.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view marker);
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> markers);

// Replaces from left to right; the text put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string Concat(std::initializer_list<std::string_view> pieces);

std::string WithTrailingSlash(std::string_view folder);

// Splits at CR, LF or CR LF and joins again with CR LF after every line, the last one too.
std::string WithCrLfLines(std::string_view text);

}  // namespace sonavel
