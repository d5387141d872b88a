/*
 * Turns an address and the tag options into the HTML for one of three ways to embed a sound:
 * bgsound, embed or object. The builders put their tags together from small helpers that write one
 * attribute, the size pair or one param element. Values pass through Attribute, which keeps the
 * quoting in one place. Nothing here holds state.
 */
#include "tags/tag_text.h"

#include "text/text.h"
#include "text/utf8.h"

namespace sonavel {
namespace {

constexpr std::string_view kPlayerClassId = "CLSID:22D6F312-B0F6-11D0-94AB-0080C74C7E95";
constexpr std::string_view kNewerPlayerClassId = "CLSID:6BF52A52-394A-11d3-B153-00C04F79FAA6";

// Addresses come from other people's playlists: a quote in one must not end its attribute.
std::string Attribute(std::string_view name, std::string_view value) {
    return Concat({" ", name, "=\"", ReplaceAll(value, "\"", "&quot;"), "\""});
}

std::string SizeAttributes(const TagOptions& options) {
    return Attribute("width", options.width) + Attribute("height", options.height);
}

std::string Param(std::string_view name, std::string_view value) {
    // Param("PlayCount", "-1") gives <param name="PlayCount" value="-1">.
    return Concat({"<param", Attribute("name", name), Attribute("value", value), ">"});
}

// The player takes a file with a three-character ending as "filename", anything else as "url".
std::string_view AddressParamName(std::string_view address) {
    // Comes before the test of the ending, so such an address is a "url" even if it ends in
    // ".mp3".
    if (Contains(address, "zevizu")) return "url";
    // For "a.mp3" the last four characters are ".mp3", which gives "filename"; for "a.html" they
    // are "html", which gives "url".
    return LastCharacters(address, 4).starts_with('.') ? "filename" : "url";
}

}  // namespace

// Of the options only playOnce matters here; the signature is that of the other two builders
// because BuildTag picks one of the three in a single expression.
std::string BgsoundTag(std::string_view address, const TagOptions& options) {
    return Concat({
        "<bgsound",
        Attribute("src", address),
        Attribute("loop", options.playOnce ? "1" : "infinite"),
        ">",
    });
}

std::string EmbedTag(std::string_view address, const TagOptions& options) {
    return Concat({
        "<embed",
        Attribute("src", address),
        Attribute("loop", options.playOnce ? "false" : "true"),
        options.hidden ? Attribute("hidden", "true") : SizeAttributes(options),
        Attribute("AutoStart", options.autoStart ? "true" : "false"),
        ">",
    });
}

// Unlike EmbedTag, this keeps width and height when hidden and adds a style that sets the size to
// zero.
std::string ObjectTag(std::string_view address, const TagOptions& options) {
    return Concat({
        "<object",
        Attribute("classid", options.newerPlayer ? kNewerPlayerClassId : kPlayerClassId),
        Attribute("type", "application/x-oleobject"),
        Attribute("id", "player"),
        SizeAttributes(options),
        options.hidden ? Attribute("style", "width:0;height:0;top:0;left:0") : "",
        ">",
        Param(AddressParamName(address), address),
        Param("AutoStart", options.autoStart ? "1" : "0"),
        Param("EnableContextMenu", "false"),
        Param("PlayCount", options.playOnce ? "1" : "-1"),
        "</object>",
    });
}

}  // namespace sonavel
