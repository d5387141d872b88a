#include "capture/collectors.h"

#include "capture/address_rules.h"
#include "text/text.h"

namespace sonavel {
namespace {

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

}  // namespace

void CollectMediaBetween(std::string_view text, std::string_view startMarker,
                         std::string_view endMarker, TStrings& list) {
    ForEachBetween(text, startMarker, endMarker, [&](std::string_view piece) {
        // A media address is absolute already, so normalising it has no notice to log.
        if (IsMediaAddress(piece)) list.Add(NormalizeMediaAddress(piece, ScanContext{}));
    });
}

void CollectBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                    TStrings& list) {
    ForEachBetween(text, startMarker, endMarker, [&](std::string_view piece) {
        if (!IsBlank(piece)) list.Add(piece);
    });
}

std::string LeadingMediaAddress(const TStrings& list) {
    const std::string first = list.Count() > 0 ? list.Get(0) : "";
    return IsMediaAddress(first) ? first : "";
}

}  // namespace sonavel
