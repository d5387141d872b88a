/*
 * Finds media addresses in embed and bgsound tags in two ways. The collectors gather addresses
 * that directly follow the tag name, while FindEmbedAddress reads the src attribute of the first
 * tag. The searches compare lower-cased bytes in place, so an ordinary page is not copied as a
 * whole. Addresses come back in lower case, because the tag or page is lowered before they are cut
 * out.
 */
#include "capture/embed_scanner.h"

#include <algorithm>

#include "capture/address_rules.h"
#include "capture/collectors.h"
#include "text/pair_search.h"
#include "text/text.h"

namespace sonavel {
namespace {

// Stands for whatever delimits the value: a quote or, around an unquoted one, a blank or ">".
constexpr std::string_view kDelimiter = "@#";
constexpr std::string_view kValueStart = "src=@#";

// Whether LowerCase(page) has `marker` at `at`.
bool MarkerStandsAt(std::string_view page, size_t at, std::string_view marker) {
    // The marker must already be in lower case. Near the end of the page substr gives a shorter
    // piece, which compares as unequal.
    return std::ranges::equal(page.substr(at, marker.size()), marker,
                              [](char own, char wanted) { return LowerCase(own) == wanted; });
}

// LowerCase(page).find(marker, from) without that copy of the page.
size_t FindInLowerCased(std::string_view page, std::string_view marker, size_t from) {
    // An empty marker has no first or last byte, and its size minus one would wrap around.
    if (marker.empty()) return npos;
    return FindBytePair(page, from, BytePair{marker.front(), marker.size() - 1, marker.back()},
                        [&](size_t at) { return MarkerStandsAt(page, at, marker); });
}

// Whether "mms" or "htt" directly follows `tagStart` anywhere, as in "<embedmms://...>".
bool AnyAddressFollows(std::string_view page, std::string_view tagStart) {
    // For "<embed" the pair is "<" and, six bytes later, "m" or "h". The closing ">" is not
    // checked, so a hit means only that collecting is worth trying.
    return npos != FindBytePair(page, 0, BytePair{'<', tagStart.size(), 'm', 'h'}, [&](size_t at) {
               return MarkerStandsAt(page, at, tagStart) &&
                      IsMediaAddress(LowerCase(page.substr(at + tagStart.size(), 3)));
           });
}

std::string SrcValueOf(std::string tag) {
    tag = ReplaceAll(tag, "\"", kDelimiter);
    tag = ReplaceAll(tag, "'", kDelimiter);
    // This must precede the next replacement: "src = " first becomes "src= " and then "src=". The
    // other way round, a blank would remain.
    tag = ReplaceAll(tag, "src =", "src=");
    tag = ReplaceAll(tag, "src= ", "src=");
    // Only a tag without a quoted src has its blanks and ">" turned into delimiters; otherwise a
    // blank inside a quoted value would cut it short.
    if (!Contains(tag, kValueStart)) {
        tag = ReplaceAll(tag, "src=", kValueStart);
        tag = ReplaceAll(tag, ">", kDelimiter);
        tag = ReplaceAll(tag, " ", kDelimiter);
    }

    const size_t attribute = tag.find(kValueStart);
    if (attribute == npos) return "";
    const size_t start = attribute + kValueStart.size();
    const size_t end = tag.find(kDelimiter, start);
    return end == npos ? "" : tag.substr(start, end - start);
}

}  // namespace

std::string ExtractSrcAttribute(std::string_view page, std::string_view startMarker,
                                std::string_view endMarker) {
    const size_t start = FindInLowerCased(page, startMarker, 0);
    if (start == npos) return "";
    const size_t end = FindInLowerCased(page, endMarker, start);
    if (end == npos) return "";
    // The extra byte keeps the ">" of the end marker, which may be all that ends an unquoted
    // value.
    return SrcValueOf(LowerCase(page.substr(start, end + 1 - start)));
}

// The bgsound tag is tried only when the embed src is missing or blank. An embed src such as
// "/a.swf" therefore ends the search with an empty result.
std::string FindEmbedAddress(std::string_view page) {
    std::string src = ExtractSrcAttribute(page, "<embed", ">");
    if (IsBlank(src)) src = ExtractSrcAttribute(page, "<bgsound", ">");
    return IsMediaAddress(src) ? src : "";
}

std::string CollectEmbedAddresses(std::string_view page, TStrings& capList) {
    // Ordinary markup gives the collectors nothing, and that is much cheaper to see than to copy.
    if (AnyAddressFollows(page, "<embed") || AnyAddressFollows(page, "<bgsound")) {
        const std::string lowered = LowerCase(page);
        CollectMediaBetween(lowered, "<embed", ">", capList);
        CollectMediaBetween(lowered, "<bgsound", ">", capList);
    }
    const std::string address = FindEmbedAddress(page);
    // The src address wins but is not added to the list. The fallback is the list's first entry,
    // which may have been there before this call.
    return address.empty() ? LeadingMediaAddress(capList) : address;
}

}  // namespace sonavel
