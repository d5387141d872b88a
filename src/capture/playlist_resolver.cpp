// Turns a page address into real media addresses by reading the page as an ASX playlist.
#include "capture/address_rules.h"
#include "capture/collectors.h"
#include "text/asx.h"
#include "text/cp949.h"
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

std::string TfrmMain::ResolveRealAddress(const std::string& address) {
    if (ContainsAny(address, {".asf", ".asx", ".wmv", ".wma", ".mp3", ".mid"})) return address;

    const std::string bytes = FetchPlaylist(address);
    for (MediaRef& ref : ReadAsxRefs(bytes, IsMediaAddress)) {
        capList->Add(ref.address);
        state.CapturedRefs.push_back(std::move(ref));
    }
    // Decoded before it is lower-cased: a CP949 character may end in the byte of a capital.
    const std::string playlist = DecodeUtf8OrCp949(bytes);
    CollectBetween(LowerCase(playlist), "<title>", "</title>", nl);
    frmSrc->AddSource(" ▶ 서버에서 동적 생성된 리스트 파일(ASX Format)...", playlist);
    return LeadingMediaAddress(*capList);
}

// Empty when the fetch fails.
std::string TfrmMain::FetchPlaylist(const std::string& address) {
    try {
        return PlaylistBytes(htt.Get(address));
    } catch (const std::exception&) {
        AddLog(" ▶ 실주소 검색을 위한 연결 불가능...");
        return "";
    }
}

}  // namespace sonavel
