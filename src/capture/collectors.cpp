/*
 * Filters the pieces that ForEachBetween finds and appends the accepted ones to the caller's list.
 * The list is not cleared here, so successive calls accumulate in order and duplicates stay.
 */
#include "capture/collectors.h"

#include "capture/address_rules.h"
#include "text/between.h"
#include "text/text.h"

namespace sonavel {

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
