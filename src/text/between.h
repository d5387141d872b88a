#pragma once

#include <string_view>

#include "text/text.h"

namespace sonavel {

// Reports the texts that stand between two markers. An empty marker is never found.
//
// The scan steps from end marker to end marker, each time to two characters behind the marker's
// beginning, and reports the piece whenever a start marker lies on the way. So a one-character end
// marker swallows the character after it, and with it a start marker that follows directly.
template <class OnPiece>
void ForEachBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                    OnPiece onPiece) {
    if (startMarker.empty() || endMarker.empty()) return;
    for (size_t rest = 0, start; (start = text.find(startMarker, rest)) != npos;) {
        const size_t pieceStart = start + startMarker.size();
        while (rest <= start) {
            const size_t end = text.find(endMarker, rest);
            if (end == npos) return;
            if (end > pieceStart) onPiece(text.substr(pieceStart, end - pieceStart));
            rest = end + 2;
        }
    }
}

}  // namespace sonavel
