/*
 * Classifies addresses by their first letters and rewrites the relative ones of two services. The
 * rewriting first undoes "&amp;", then tries the player address and then the generator rules; an
 * address that fits none comes back with only that replacement.
 */
#include "capture/address_rules.h"

#include "settings.h"
#include "text/text.h"

namespace sonavel {
namespace {

struct GeneratorRule {
    std::string_view key;
    std::string_view path;
    std::string_view notice;
};

// The music rule comes first: it decides when an address carries both keys.
constexpr GeneratorRule kGeneratorRules[] = {
    {"musicidlist=", "/player/music_Player/makeasx.asp?musicidList=",
     " ▶ 아이뮤페 음악 - 프레임 예외 처리 * Song #"},
    {"mvidlist=", "/player/muvi_Player/makeasx.asp?mvidlist=",
     " ▶ 아이뮤페 뮤직비디오 - 프레임 예외 처리 * MV #"},
};

}  // namespace

bool IsMediaAddress(std::string_view text) {
    return text.starts_with("mms") || text.starts_with("htt");
}

// "makeasx.asp?a=1&amp;musicidlist=5,7" becomes SecondServiceBase, the music rule's path and
// "5,7". Everything after the key is kept, further parameters included, and the key is matched in
// lower case only.
std::string NormalizeMediaAddress(std::string_view text, const ScanContext& context) {
    std::string address = ReplaceAll(text, "&amp;", "&");
    if (address.starts_with("player_asx.asp")) return Concat({FirstServicePlayerBase, address});
    if (!address.starts_with("makeasx.asp") && !address.starts_with("./makeasx.a")) return address;

    for (const GeneratorRule& rule : kGeneratorRules) {
        const size_t key = address.find(rule.key);
        if (key == npos) continue;
        const std::string ids = address.substr(key + rule.key.size());
        if (context.FirstPass) context.AddLog(Concat({rule.notice, ids}));
        return Concat({SecondServiceBase, rule.path, ids});
    }
    return address;
}

}  // namespace sonavel
