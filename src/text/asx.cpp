#include "text/asx.h"

#include <algorithm>
#include <vector>

#include "text/address_text.h"
#include "text/between.h"
#include "text/cp949.h"
#include "text/text.h"
#include "text/utf8.h"

// The markup is searched in the undecoded bytes, so that each address keeps its own. That is safe
// in CP949 too, where no character ends in the byte of a quote, a bracket or a slash.
namespace sonavel {
namespace {

// The next "<entry" or "</entry" tag; "<entryref" is another element.
size_t FindEntryTag(std::string_view text, size_t from) {
    constexpr std::string_view kName = "entry";
    for (size_t at = from; (at = text.find('<', at)) != npos; ++at) {
        std::string_view tag = text.substr(at + 1);
        if (tag.starts_with('/')) tag.remove_prefix(1);
        if (!tag.starts_with(kName)) continue;
        const std::string_view behindName = tag.substr(kName.size(), 1);
        if (behindName == ">" || IsBlank(behindName)) return at;
    }
    return npos;
}

// Whether the entry tag that `text` begins with has content: it is no end tag and no "<entry />".
bool OpensEntry(std::string_view text) {
    return !text.starts_with("</") && !text.substr(0, text.find('>')).ends_with('/');
}

// Where the address begins when `<ref href="` stands at `at`, blanks apart; otherwise npos.
size_t AddressStart(std::string_view lowered, size_t at) {
    for (std::string_view token : {"<ref", "href", "=", "\""}) {
        at = lowered.find_first_not_of(" \t\r\n", at);
        if (at == npos || !lowered.substr(at).starts_with(token)) return npos;
        at += token.size();
    }
    return at;
}

// The quote that closes the address at `start`; npos when a tag comes first, as it is missing then.
size_t AddressEnd(std::string_view text, size_t start) {
    const size_t end = text.find_first_of("\"<", start);
    return end != npos && text[end] == '"' ? end : npos;
}

class RefReader {
public:
    RefReader(bool cp949, AddressFilter wanted) : cp949_(cp949), wanted_(wanted) {}

    std::deque<MediaRef> Read(std::string_view playlist) const {
        size_t tag = FindEntryTag(playlist, 0);
        if (tag == npos) return PairedByOrder(playlist);

        // From one entry tag to the next, so an entry that is never closed ends at the next one.
        std::deque<MediaRef> refs;
        AppendRefs(playlist.substr(0, tag), nullptr, refs);
        while (tag != npos) {
            const size_t next = FindEntryTag(playlist, tag + 1);
            const std::string_view stretch = playlist.substr(tag, next - tag);
            const auto titles = OpensEntry(stretch) ? Titles(stretch) : TitleList{};
            AppendRefs(stretch, titles.empty() ? nullptr : titles.front(), refs);
            tag = next;
        }
        return refs;
    }

    std::vector<std::string> ReadAsWritten(std::string_view playlist) const {
        constexpr std::string_view kAmpersand = "&amp;";
        const std::string lowered = LowerCase(playlist);
        std::vector<std::string> addresses;
        for (size_t at = 0; (at = lowered.find("<ref", at)) != npos; ++at) {
            const size_t start = AddressStart(lowered, at), end = AddressEnd(lowered, start);
            if (end == npos) continue;

            std::string bytes;
            for (size_t i = start; i < end; ++i) {
                bytes += playlist[i];
                if (lowered.compare(i, kAmpersand.size(), kAmpersand) == 0)
                    i += kAmpersand.size() - 1;
            }
            if (wanted_(bytes)) addresses.push_back(RequestAddress(bytes));
        }
        return addresses;
    }

private:
    using Title = std::shared_ptr<const std::string>;
    using TitleList = std::vector<Title>;

    std::deque<MediaRef> PairedByOrder(std::string_view playlist) const {
        std::deque<MediaRef> refs;
        AppendRefs(playlist, nullptr, refs);
        const TitleList titles = Titles(playlist);
        for (size_t i = 0; i < std::min(refs.size(), titles.size()); ++i) refs[i].title = titles[i];
        return refs;
    }

    void AppendRefs(std::string_view text, const Title& title, std::deque<MediaRef>& refs) const {
        constexpr std::string_view kStart = "<ref href=\"";
        for (size_t at; (at = text.find(kStart)) != npos;) {
            text.remove_prefix(at + kStart.size());
            const size_t end = AddressEnd(text, 0);
            if (end == npos) continue;

            const std::string bytes = ReplaceAll(text.substr(0, end), "&amp;", "&");
            std::string address = Decode(bytes);
            if (wanted_(address))
                refs.push_back({std::move(address), RequestAddress(bytes), title});
        }
    }

    TitleList Titles(std::string_view text) const {
        TitleList titles;
        ForEachBetween(text, "<title>", "</title>", [&](std::string_view title) {
            if (!IsBlank(title)) titles.push_back(std::make_shared<std::string>(Decode(title)));
        });
        return titles;
    }

    // A Korean host name is looked up by its characters; only the path goes out as bytes.
    std::string RequestAddress(std::string_view bytes) const {
        if (!cp949_) return std::string(bytes);
        const auto [scheme, host, path] = SplitAddress(Trim(bytes));
        return Concat({scheme, Decode(host), PercentEncodeUnsafeBytes(path)});
    }

    std::string Decode(std::string_view bytes) const {
        return cp949_ ? DecodeCp949(bytes) : std::string(bytes);
    }

    bool cp949_;
    AddressFilter wanted_;
};

}  // namespace

std::string PlaylistBytes(std::string_view reply) {
    return WithCrLfLines(reply.substr(0, reply.find('\0')));
}

std::deque<MediaRef> ReadAsxRefs(std::string_view playlistBytes, AddressFilter wanted) {
    const bool cp949 = !IsValidUtf8(playlistBytes);
    return RefReader(cp949, wanted)
        .Read(cp949 ? LowerCaseCp949(playlistBytes) : LowerCase(playlistBytes));
}

std::vector<std::string> ReadAsxAddresses(std::string_view playlistBytes, AddressFilter wanted) {
    return RefReader(!IsValidUtf8(playlistBytes), wanted).ReadAsWritten(playlistBytes);
}

}  // namespace sonavel
