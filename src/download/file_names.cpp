#include "download/file_names.h"

#include <algorithm>

#include "text/text.h"

namespace sonavel {
namespace {

constexpr std::string_view kSeparators = "/\\:";

std::string WithoutSeparators(std::string piece) {
    for (char separator : kSeparators) std::ranges::replace(piece, separator, '_');
    return piece;
}

std::string Extension(std::string_view address) {
    const std::string name = PlainFileName(address);
    const size_t dot = name.rfind('.');
    return dot == npos ? "" : name.substr(dot);
}

}  // namespace

std::string PlainFileName(std::string_view address) {
    const size_t separator = address.find_last_of(kSeparators);
    return std::string(separator == npos ? address : address.substr(separator + 1));
}

std::string TitledFileName(std::string_view title, std::string_view address) {
    const TStringList pieces = SplitByDelimiter("＃", title);
    return Concat({"[", WithoutSeparators(pieces.Get(0)), "]", WithoutSeparators(pieces.Get(1)),
                   Extension(address)});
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
