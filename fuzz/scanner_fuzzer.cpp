// Feeds the same input to the scanners and to their slow reference, and aborts on any difference.
// An input is "name|start marker|end marker|page".
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "capture/address_rules.h"
#include "capture/collectors.h"
#include "capture/embed_scanner.h"
#include "capture/param_scanner.h"
#include "support/lists.h"
#include "support/reference_scanners.h"

namespace sonavel {
namespace {

// Removes and returns what stands before the next "|"; empty when there is none.
std::string TakeField(std::string& input) {
    // Without a bar the input stays whole: "a|x" gives the name "a", two empty markers and the
    // page "x".
    const size_t bar = input.find('|');
    if (bar == std::string::npos) return "";
    std::string field = input.substr(0, bar);
    input.erase(0, bar + 1);
    return field;
}

// Runs every scanner and its reference on one input. The two sides keep separate logs and lists,
// so each difference shows up either in a returned value or in what was accumulated.
void Compare(const std::string& input, bool firstPass) {
    const auto same = [&](const char* what, const auto& actual, const auto& expected) {
        if (actual == expected) return;
        // Prints the whole input, not just the page, so that the failing case can be replayed with
        // its markers.
        std::cerr << what << " differs from the reference for: " << input << '\n';
        std::abort();
    };
    // The three fields must be taken in this order, since each call shortens the page; what
    // remains after the last one is the page proper.
    std::string page = input;
    const std::string name = TakeField(page);
    const std::string start = TakeField(page);
    const std::string end = TakeField(page);

    Texts log;
    // The lambda copies each line, because a string_view need not outlive the call that logs it.
    const ScanContext context{firstPass, [&](std::string_view line) { log.emplace_back(line); }};
    reference::Capture capture{firstPass, {}};
    same("IsMediaAddress", IsMediaAddress(page), reference::IsMediaAddress(page));
    same("IsPageAddress", IsPageAddress(page), reference::IsPageAddress(page));
    same("NormalizeMediaAddress", NormalizeMediaAddress(page, context),
         reference::NormalizeMediaAddress(page, capture));
    same("ExtractParamValue", ExtractParamValue(name, page, context),
         reference::ExtractParamValue(name, page, capture));
    same("FindParamAddress", FindParamAddress(page, context),
         reference::FindParamAddress(page, capture));
    // Compared only after the three calls that take the context, so it checks the notices of all
    // of them and their order.
    same("The log", log, capture.log);
    same("ExtractSrcAttribute", ExtractSrcAttribute(page, start, end),
         reference::ExtractSrcAttribute(page, start, end));
    same("FindEmbedAddress", FindEmbedAddress(page), reference::FindEmbedAddress(page));

    // The second pass starts with the name already in the list, which covers the fallback to a
    // first entry that an earlier step left there.
    Texts expected = firstPass ? Texts{} : Texts{name};
    TStringList list;
    Fill(list, expected);
    same("CollectEmbedAddresses", CollectEmbedAddresses(page, list),
         reference::CollectEmbedAddresses(page, expected));
    CollectMediaBetween(page, start, end, list);
    reference::CollectMediaBetween(page, start, end, expected);
    CollectBetween(page, start, end, list);
    reference::CollectBetween(page, start, end, expected);
    // One comparison covers the entries of all three collectors, including their order and
    // duplicates.
    same("The collected list", Items(list), expected);
}

}  // namespace
}  // namespace sonavel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(data, data + size);
    sonavel::Compare(input, true);
    sonavel::Compare(input, false);
    return 0;
}
