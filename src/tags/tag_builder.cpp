// The tag options, and building and copying the tag.
#include <algorithm>

#include "tags/tag_text.h"
#include "text/text.h"
#include "ui/main_window.h"
#include "ui/size_presets.h"

namespace sonavel {

void TfrmMain::rb_bgClick() {
    EnableTagOptions(/*playerOptions=*/false, /*newerPlayer=*/false);
}

void TfrmMain::rb_emClick() {
    EnableTagOptions(/*playerOptions=*/true, /*newerPlayer=*/false);
}

void TfrmMain::rb_obClick() {
    EnableTagOptions(/*playerOptions=*/true, /*newerPlayer=*/true);
}

// The width and height edits follow the size preset alone.
void TfrmMain::EnableTagOptions(bool playerOptions, bool newerPlayer) {
    cbhide->setEnabled(playerOptions);
    cb_autoplay->setEnabled(playerOptions);
    cbsize->setEnabled(playerOptions);
    ckMPnew->setEnabled(newerPlayer);
}

void TfrmMain::cbsizeClick() {
    const std::string name = cbsize->Text();
    const auto* preset = std::ranges::find(kSizePresets, Trim(name), &SizePreset::name);
    const bool known = preset != std::end(kSizePresets);
    edw->setEnabled(known && preset->editable);
    edh->setEnabled(known && preset->editable);
    if (!known) return;
    edw->SetText(preset->width);
    edh->SetText(preset->height);
}

// Tells the user when the address field is empty. Blanks count as an address.
bool TfrmMain::RequireAddress() {
    if (!edurl->Text().empty()) return true;
    ports_.dialogs->ShowMessage("사운드 주소가 입력되어 있지 않습니다.");
    return false;
}

// A refusal leaves msrc as it was.
void TfrmMain::BuildTag() {
    if (!RequireAddress()) return;
    const std::string address = edurl->Text();
    if (rb_bg->isChecked() && address.starts_with("mms")) {
        ports_.dialogs->ShowMessage("mms 주소는 bgsound 태그에서 동작하지 않습니다.");
        return;
    }

    const TagOptions options{
        .playOnce = rb_once->isChecked(),
        .hidden = cbhide->isChecked(),
        .autoStart = cb_autoplay->isChecked(),
        .newerPlayer = ckMPnew->isChecked(),
        .width = edw->Text(),
        .height = edh->Text(),
    };
    const auto tagOf = rb_bg->isChecked() ? BgsoundTag : rb_em->isChecked() ? EmbedTag : ObjectTag;
    msrc->SetText(tagOf(address, options));
}

void TfrmMain::Panel1Click() {
    BuildTag();
}

void TfrmMain::Panel3Click() {
    msrc->selectAll();
    msrc->copy();
    msrc->moveCursor(QTextCursor::Start);
}

}  // namespace sonavel
