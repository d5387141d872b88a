#include "capture/param_scanner.h"

#include <algorithm>

#include "text/pair_search.h"
#include "text/text.h"

namespace sonavel {
namespace {

constexpr std::string_view kParamStart = "<param name=";

// Stands where the param's name stood. A page that spells it out is read the same way.
constexpr std::string_view kPlaceholder = "@!";

// Leaves `@! address>` of `<PARAM name="url" value="address">`.
std::string Simplify(std::string_view markup, std::string_view marker) {
    const std::string unquoted = ReplaceAll(LowerCase(markup), "\"", "");
    return ReplaceAll(ReplaceAll(unquoted, marker, kPlaceholder), "value=", "");
}

// Whether `markup`, lower-cased and without its double quotes, begins with `marker`.
bool BeginsWithMarker(std::string_view markup, std::string_view marker) {
    // Nearly every param spells this without quotes, and a test of fixed length needs no loop.
    size_t matched = 0;
    if (markup.size() >= kParamStart.size()) {
        char head[kParamStart.size()];
        std::ranges::transform(markup.substr(0, sizeof head), head,
                               [](char c) { return LowerCase(c); });
        if (std::string_view(head, sizeof head) == kParamStart) matched = sizeof head;
    }
    for (size_t at = matched; at < markup.size() && matched < marker.size(); ++at) {
        if (markup[at] != '"' && LowerCase(markup[at]) != marker[matched++]) return false;
    }
    return matched == marker.size();
}

// The first place where the marker stands, whatever its letter case and double quotes.
size_t FindMarker(std::string_view page, std::string_view marker) {
    return FindBytePair(page, 0, BytePair{'<', 1, 'p', '"'},
                        [&](size_t at) { return BeginsWithMarker(page.substr(at), marker); });
}

// What stands between the first placeholder of the simplified page and the next ">".
std::string TextBehindPlaceholder(std::string_view page, std::string_view marker) {
    // A placeholder can only come from the marker or from an "@" before it. No replacement reaches
    // across a ">" unless the marker holds one, so only the stretches from those few places to the
    // ends of their tags have to be simplified.
    const bool markerSpansTags = Contains(marker, ">");
    const size_t markerAt = FindMarker(page, marker);
    for (size_t from = 0; from <= markerAt;) {
        const size_t at = std::min(page.substr(0, markerAt).find('@', from), markerAt);
        if (at == npos) break;
        const size_t tagEnd = markerSpansTags ? page.size() : page.find('>', at);
        if (tagEnd == npos) break;

        const std::string stretch = Simplify(page.substr(at, tagEnd + 1 - at), marker);
        if (const size_t placeholder = stretch.find(kPlaceholder); placeholder != npos) {
            const size_t start = placeholder + kPlaceholder.size();
            const size_t end = stretch.find('>', start);
            return end == npos ? "" : stretch.substr(start, end - start);
        }
        from = tagEnd + 1;
    }
    return "";
}

}  // namespace

std::string ExtractParamValue(std::string_view name, std::string_view page,
                              const ScanContext& context) {
    const std::string marker = Concat({kParamStart, LowerCase(name)});
    const std::string value = ReplaceAll(TextBehindPlaceholder(page, marker), " ", "");
    const std::string address = NormalizeMediaAddress(value, context);
    return IsMediaAddress(address) ? address : "";
}

std::string FindParamAddress(std::string_view page, const ScanContext& context) {
    std::string address(Trim(ExtractParamValue("url", page, context)));
    if (address.empty()) address = Trim(ExtractParamValue("filename", page, context));
    return address;
}

}  // namespace sonavel
