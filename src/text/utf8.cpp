#include "text/utf8.h"

#include <algorithm>
#include <bit>

namespace sonavel {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<Utf8Character> FirstCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Utf8Character{lead, 1};

    const size_t bytes = std::countl_one(lead);
    if (bytes < 2 || bytes > 4 || bytes > text.size()) return std::nullopt;
    char32_t code = lead & (0x7F >> bytes);
    for (char byte : text.substr(1, bytes - 1)) {
        if (!IsContinuation(byte)) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }

    constexpr char32_t kSmallestCodeOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallestCodeOfLength[bytes] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return Utf8Character{code, bytes};
}

bool IsValidUtf8(std::string_view text) {
    while (const auto character = FirstCharacter(text)) text.remove_prefix(character->bytes);
    return text.empty();
}

size_t CharacterCount(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

std::string_view LastCharacters(std::string_view text, size_t count) {
    size_t start = text.size();
    while (start > 0 && count > 0) {
        if (!IsContinuation(text[--start])) --count;
    }
    return text.substr(start);
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace sonavel
