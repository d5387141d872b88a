// The inner loop of the page scanners. HTML is so full of "<" that a search for one byte stops
// every few characters; a search for two bytes, a whole vector register at a time, does not.
#pragma once

#include <functional>
#include <string_view>

namespace sonavel {

// The byte `first` and, `distance` places further on, either `second` or `otherSecond`.
struct BytePair {
    char first;
    size_t distance;
    char second;
    char otherSecond = second;
};

using ConfirmMatch = std::function<bool(size_t position)>;

// The first position at or after `from` where the pair stands and `confirm` agrees, or npos.
// The bit that tells capitals from small letters is ignored in every byte, also in those that are
// no letters, so `confirm` has to check the whole match.
size_t FindBytePair(std::string_view text, size_t from, const BytePair& pair,
                    const ConfirmMatch& confirm);

}  // namespace sonavel
