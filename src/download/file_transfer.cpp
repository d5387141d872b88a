// Downloads dnUrl into the download folder and, in a batch, goes on with the queue. Every other
// handler can run while the client waits, so folder and queue are read afresh for each file.
#include <QScopeGuard>

#include "capture/address_rules.h"
#include "download/file_names.h"
#include "text/text.h"
#include "ui/main_window.h"

namespace sonavel {

namespace {

std::string Kilobytes(int64_t bytes) {
    return std::to_string(bytes / 1024) + "KB";
}

}  // namespace

void TfrmMain::CheckAndStartDownload() {
    if (IsBlank(dnUrl.address)) return;
    if (IsPageAddress(dnUrl.address)) {
        ports_.dialogs->ShowMessage("실제 주소가 아니면 다운로드 하실 수 없습니다.");
        return;
    }
    StartDownload();
}

void TfrmMain::StartDownload() {
    if (TransferRuns()) return;  // one transfer at a time
    // An entry that does not complete ends the batch and leaves the queue as it is.
    while (RequireDownloadFolder() && DownloadFile() && AdvanceBatch()) {
    }
}

bool TfrmMain::TransferRuns() const {
    return rcvdStream_.has_value();
}

// True when the file has been received in full.
bool TfrmMain::DownloadFile() {
    // In locals, so that the file written is the one that the question named.
    const MediaRef ref = dnUrl;
    const std::string name =
        state.TitleNaming ? TitledFileName(ref.Title(), ref.address) : PlainFileName(ref.address);
    const std::string target = state.DownloadFolder + name;
    if (FileExists(target) && !AskToOverwrite(name)) return false;

    state.TargetFile = target;
    rcvdStream_.emplace(target);
    const auto release = qScopeGuard([this] { rcvdStream_.reset(); });
    AddLog(" ▶ 다운로드중... " + target);
    try {
        HttpCli1.Get(ref.requestAddress, *rcvdStream_);
    } catch (const EHttpException& failure) {
        AddLog(Concat({" ▶ 다운로드 실패 : 실패 코드 #", std::to_string(failure.StatusCode), " - ",
                       failure.what()}));
        AddLog("     주소가 올바르다면 다운로드 전용 프로그램 사용을 권장합니다.");
        return false;
    }
    rcvdStream_->DropOldBytes();  // an empty body replaces the old file too
    AddLog(Concat({" ▶ 다운로드 완료!! ", Kilobytes(rcvdStream_->Size()), " 받음."}));
    return true;
}

bool TfrmMain::AskToOverwrite(std::string_view fileName) {
    return ports_.dialogs->AskYesNo(
        this, "파일이 이미 존재합니다.",
        Concat({"파일명: ", fileName, "\r\n\r\n파일을 덮어쓰시겠습니까?"}));
}

// After a completed file: true when the batch's next address is now in dnUrl.
bool TfrmMain::AdvanceBatch() {
    if (!state.BatchMode) return false;
    if (TmpList.empty()) {
        AddLog(" ▶ 리스트 다운로드 완료!! ");
        state.BatchMode = false;
        return false;
    }
    TakeNextOfBatch();
    return true;
}

void TfrmMain::TakeNextOfBatch() {
    dnUrl = std::move(TmpList.front());
    TmpList.pop_front();
    ++state.BatchIndex;
    ShowCounter(state.BatchIndex + static_cast<int>(TmpList.size()));
}

void TfrmMain::ShowCounter(int total) {
    pnCount->SetCaption(Concat({std::to_string(state.BatchIndex), " / ", std::to_string(total)}));
}

void TfrmMain::HttpCli1DocData() {
    const int64_t received = HttpCli1.RcvdCount();
    const int64_t length = HttpCli1.ContentLength();
    if (length >= 0) {
        pb->SetMaxValue(length);
        pb->SetProgress(received);
    }
    pnst->SetCaption(Concat({Kilobytes(received), " / ", length >= 0 ? Kilobytes(length) : "?KB"}));
}

void TfrmMain::HttpCli1DocEnd() {
    pb->SetProgress(0);
    state.TargetFile.clear();
}

void TfrmMain::Panel8Click() {
    HttpCli1.Abort();
}

}  // namespace sonavel
