#include "download/file_names.h"

#include "text/text.h"
#include "text/utf8.h"

namespace sonavel {
namespace {

constexpr std::string_view kSeparators = "/\\:";

bool IsUnfitForName(char32_t code) {
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    return control || (code < 0x80 && kSeparators.find(static_cast<char>(code)) != npos);
}

std::string SafeName(std::string_view name) {
    std::string safe;
    while (!name.empty()) {
        const auto [code, bytes] = FirstCharacter(name).value_or(Utf8Character{0xFFFD, 1});
        const bool hidesFile = code == '.' && safe.empty();
        safe += hidesFile || IsUnfitForName(code) ? "_" : name.substr(0, bytes);
        name.remove_prefix(bytes);
    }
    return safe;
}

std::string_view LastElement(std::string_view address) {
    const size_t separator = address.find_last_of(kSeparators);
    return separator == npos ? address : address.substr(separator + 1);
}

std::string_view Extension(std::string_view address) {
    const std::string_view name = LastElement(address);
    const size_t dot = name.rfind('.');
    return dot == npos ? "" : name.substr(dot);
}

}  // namespace

std::string PlainFileName(std::string_view address) {
    return SafeName(LastElement(address));
}

std::string TitledFileName(std::string_view title, std::string_view address) {
    const TStringList pieces = SplitByDelimiter("＃", Trim(title));
    if (pieces.Count() < 2) return PlainFileName(address);
    return SafeName(
        Concat({"[", Trim(pieces.Get(0)), "]", Trim(pieces.Get(1)), Extension(address)}));
}

TStringList SplitByDelimiter(std::string_view delimiter, std::string_view text) {
    TStringList pieces;
    while (!text.empty()) {
        const size_t at = delimiter.empty() ? npos : text.find(delimiter);
        pieces.Add(text.substr(0, at));
        text.remove_prefix(at == npos ? text.size() : at + delimiter.size());
    }
    return pieces;
}

}  // namespace sonavel
