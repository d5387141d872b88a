// Finds what the captured playlists said about the addresses that the window shows.
#include <algorithm>

#include "ui/main_window.h"

namespace sonavel {

// The list holds the captured refs in their order, and between them what the embed scan added.
std::deque<MediaRef> TfrmMain::ListedRefs() const {
    std::deque<MediaRef> listed;
    auto next = state.CapturedRefs.begin();
    for (int i = 0; i < capList->Count(); ++i) {
        const std::string address = capList->Get(i);
        const bool captured = next != state.CapturedRefs.end() && next->address == address;
        listed.push_back(captured ? *next++ : MediaRef::Bare(address));
    }
    return listed;
}

MediaRef TfrmMain::RefInAddressField() const {
    const std::string address = edurl->Text();
    // A playlist can name one address under two titles; then the selected line decides.
    const int selected = capList->ItemIndex();
    if (selected >= 0 && capList->Get(selected) == address) return ListedRefs()[selected];

    const auto ref = std::ranges::find(state.CapturedRefs, address, &MediaRef::address);
    return ref != state.CapturedRefs.end() ? *ref : MediaRef::Bare(address);
}

}  // namespace sonavel
