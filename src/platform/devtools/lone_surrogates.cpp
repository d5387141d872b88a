#include "platform/devtools/lone_surrogates.h"

#include <charconv>

#include "text/text.h"

namespace sonavel {
namespace {

constexpr size_t kEscapeLength = 6;
constexpr unsigned kHighSurrogates = 0xD800;
constexpr unsigned kLowSurrogates = 0xDC00;

// The first code of the block of 1024 that a \uXXXX escape at `at` falls into; 0 for no such
// escape.
unsigned BlockOfEscape(std::string_view json, size_t at) {
    const std::string_view escape = json.substr(at, kEscapeLength);
    if (escape.size() < kEscapeLength || !escape.starts_with("\\u")) return 0;
    unsigned code = 0;
    std::from_chars(escape.begin() + 2, escape.end(), code, 16);
    return code & ~0x3FFu;
}

}  // namespace

std::string ReplaceLoneSurrogates(std::string json) {
    // Stepping two on also passes the second half of an escaped backslash.
    for (size_t at = 0; (at = json.find('\\', at)) != npos; at += 2) {
        const unsigned block = BlockOfEscape(json, at);
        if (block == kHighSurrogates && BlockOfEscape(json, at + kEscapeLength) == kLowSurrogates) {
            at += kEscapeLength;
        } else if (block == kHighSurrogates || block == kLowSurrogates) {
            json.replace(at, kEscapeLength, "\\ufffd");
        }
    }
    return json;
}

}  // namespace sonavel
