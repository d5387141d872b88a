#pragma once

#include <optional>
#include <string_view>

namespace sonavel {

struct Utf8Character {
    char32_t code;
    size_t bytes;
};

// The character that `text` begins with; none when its first bytes are not well-formed UTF-8.
std::optional<Utf8Character> FirstCharacter(std::string_view text);

bool IsValidUtf8(std::string_view text);

size_t CharacterCount(std::string_view text);

// The last `count` characters, or the whole text when it has fewer.
std::string_view LastCharacters(std::string_view text, size_t count);

// The longest beginning of at most `maxBytes` bytes that does not end inside a character.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);

}  // namespace sonavel
