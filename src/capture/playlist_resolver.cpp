// Turns a page address into real media addresses by reading the page as an ASX playlist.
#include "capture/collectors.h"
#include "text/cp949.h"
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

std::string TfrmMain::ResolveRealAddress(const std::string& address) {
    if (ContainsAny(address, {".asf", ".asx", ".wmv", ".wma", ".mp3", ".mid"})) return address;

    const std::string playlist = FetchPlaylist(address);
    const std::string lowered = LowerCase(playlist);
    CollectMediaBetween(lowered, "<ref href=\"", "\"/>", *capList);
    CollectBetween(lowered, "<title>", "</title>", nl);
    frmSrc->AddSource(" ▶ 서버에서 동적 생성된 리스트 파일(ASX Format)...", playlist);
    return LeadingMediaAddress(*capList);
}

// The reply up to its first NUL, as UTF-8 lines; empty when the fetch fails.
std::string TfrmMain::FetchPlaylist(const std::string& address) {
    std::string reply;
    try {
        reply = htt.Get(address);
    } catch (const std::exception&) {
        AddLog(" ▶ 실주소 검색을 위한 연결 불가능...");
    }
    // Decoded before anything is lower-cased: a CP949 character may end in the byte of a capital.
    return WithCrLfLines(DecodeUtf8OrCp949(reply.substr(0, reply.find('\0'))));
}

}  // namespace sonavel
