#pragma once

#include <string>
#include <vector>

namespace sonavel {

// The address rules and scanners in their plainest form, a fresh copy of the text at every step.
// Far too slow for real pages, and sharing no code with the real ones, which must agree with them
// on every input.
namespace reference {

using Text = std::string;
using List = std::vector<Text>;

struct Capture {
    bool firstPass;
    List log;
};

bool IsMediaAddress(const Text& text);
bool IsPageAddress(const Text& text);
Text NormalizeMediaAddress(const Text& text, Capture& capture);
Text ExtractParamValue(const Text& name, const Text& page, Capture& capture);
Text FindParamAddress(const Text& page, Capture& capture);
Text ExtractSrcAttribute(const Text& page, const Text& start, const Text& end);
Text FindEmbedAddress(const Text& page);
Text CollectEmbedAddresses(const Text& page, List& capList);
void CollectMediaBetween(const Text& text, const Text& start, const Text& end, List& list);
void CollectBetween(const Text& text, const Text& start, const Text& end, List& list);

}  // namespace reference

}  // namespace sonavel
