#include "support/reference_scanners.h"

#include "settings.h"

namespace sonavel::reference {
namespace {

// Counted from 1; 0 when the marker is missing or empty.
long Pos(const Text& marker, const Text& text) {
    return marker.empty() ? 0 : static_cast<long>(text.find(marker) + 1);
}

Text After(const Text& marker, const Text& text) {
    return text.substr(Pos(marker, text) - 1 + marker.size());
}

// Empty when the marker is missing.
Text Before(const Text& marker, const Text& text) {
    return Pos(marker, text) ? text.substr(0, Pos(marker, text) - 1) : "";
}

Text Lower(Text text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 32;
    }
    return text;
}

Text Trim(Text text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.erase(0, 1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.pop_back();
    return text;
}

Text Replace(Text text, const Text& from, const Text& to) {
    Text done;
    while (Pos(from, text)) {
        done += Before(from, text) + to;
        text = After(from, text);
    }
    return done + text;
}

}  // namespace

bool IsMediaAddress(const Text& text) {
    return text.substr(0, 3) == "mms" || text.substr(0, 3) == "htt";
}

bool IsPageAddress(const Text& text) {
    return Pos(".htm", text) || Pos(".asp", text) || Pos(".php", text) || Pos(".cgi", text) ||
           Pos(".jsp", text);
}

Text NormalizeMediaAddress(const Text& text, Capture& capture) {
    const Text s = Replace(text, "&amp;", "&");
    if (s.substr(0, 14) == "player_asx.asp") return Text(FirstServicePlayerBase) + s;
    if (s.substr(0, 11) != "makeasx.asp" && s.substr(0, 11) != "./makeasx.a") return s;
    if (Pos("musicidlist=", s)) {
        const Text ids = After("musicidlist=", s);
        if (capture.firstPass)
            capture.log.push_back(" ▶ 아이뮤페 음악 - 프레임 예외 처리 * Song #" + ids);
        return Text(SecondServiceBase) + "/player/music_Player/makeasx.asp?musicidList=" + ids;
    }
    if (Pos("mvidlist=", s)) {
        const Text ids = After("mvidlist=", s);
        if (capture.firstPass)
            capture.log.push_back(" ▶ 아이뮤페 뮤직비디오 - 프레임 예외 처리 * MV #" + ids);
        return Text(SecondServiceBase) + "/player/muvi_Player/makeasx.asp?mvidlist=" + ids;
    }
    return s;
}

Text ExtractParamValue(const Text& name, const Text& page, Capture& capture) {
    Text t = Lower(page);
    t = Replace(t, "\"", "");
    t = Replace(t, "<param name=" + Lower(name), "@!");
    t = Replace(t, "value=", "");
    if (!Pos("@!", t)) return "";
    t = After("@!", t);
    t = Before(">", t);
    t = Replace(t, " ", "");
    const Text n = NormalizeMediaAddress(t, capture);
    return IsMediaAddress(n) ? n : "";
}

Text FindParamAddress(const Text& page, Capture& capture) {
    const Text v = Trim(ExtractParamValue("url", page, capture));
    return v.empty() ? Trim(ExtractParamValue("filename", page, capture)) : v;
}

Text ExtractSrcAttribute(const Text& page, const Text& start, const Text& end) {
    Text t = Lower(page);
    if (!Pos(start, t)) return "";
    t = start + After(start, t);
    if (!Pos(end, t)) return "";
    Text piece = t.substr(0, Pos(end, t));
    piece = Replace(Replace(piece, "\"", "@#"), "'", "@#");
    piece = Replace(Replace(piece, "src =", "src="), "src= ", "src=");
    if (!Pos("src=@#", piece)) {
        piece = Replace(Replace(Replace(piece, "src=", "src=@#"), ">", "@#"), " ", "@#");
    }
    if (!Pos("src=@#", piece)) return "";
    return Before("@#", After("src=@#", piece));
}

Text FindEmbedAddress(const Text& page) {
    Text v = ExtractSrcAttribute(page, "<embed", ">");
    if (Trim(v).empty()) v = ExtractSrcAttribute(page, "<bgsound", ">");
    return IsMediaAddress(v) ? v : "";
}

Text CollectEmbedAddresses(const Text& page, List& capList) {
    CollectMediaBetween(Lower(page), "<embed", ">", capList);
    CollectMediaBetween(Lower(page), "<bgsound", ">", capList);
    Text r;
    if (!capList.empty() && IsMediaAddress(capList[0])) r = capList[0];
    if (!FindEmbedAddress(page).empty()) r = FindEmbedAddress(page);
    return r;
}

void CollectMediaBetween(const Text& text, const Text& start, const Text& end, List& list) {
    List pieces;
    CollectBetween(text, start, end, pieces);
    Capture capture{true, {}};
    for (const Text& piece : pieces) {
        if (IsMediaAddress(piece)) list.push_back(NormalizeMediaAddress(piece, capture));
    }
}

void CollectBetween(const Text& text, const Text& start, const Text& end, List& list) {
    Text rest = text;
    while (Pos(start, rest) && Pos(end, rest)) {
        const long pS = Pos(start, rest);
        const long pE = Pos(end, rest);
        const long count = pE - pS - std::ssize(start);
        const Text piece = count > 0 ? rest.substr(pS - 1 + start.size(), count) : "";
        if (!Trim(piece).empty()) list.push_back(piece);
        rest.erase(0, pE + 1);
    }
}

}  // namespace sonavel::reference
