// Reads the HTML of the browser window used last: the top document on a first pass and, when that
// has frames, all of them on the next. No value is kept between uses; the page is live.
#include "text/text.h"
#include "text/utf8.h"
#include "ui/main_window.h"

namespace sonavel {

namespace {

constexpr size_t kLongestLoggedUrl = 90;
// Lower than the limit above, so an address of 81 to 90 bytes is logged whole and only a clearly
// longer one is cut.
constexpr size_t kCutUrlLength = 80;

// Returns the new value: false when the first pass has just ended, true when the frame pass is
// starting.
bool TogglePass(ModuleState& state) {
    state.FirstPass = !state.FirstPass;
    return state.FirstPass;
}

// Turns a failing count into an empty result, which the caller answers with the warning about file
// windows instead of ending the capture with an error.
std::optional<int> TryFrameCount(WebBrowser& browser) {
    try {
        return browser.FrameCount();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string TfrmMain::ReadBrowserSource() {
    if (!FShellWindows) {
        AddLog(" ▶ 에러: Internet Explorer 객체에 연결할 수 없습니다.");
        return "";
    }
    if (FShellWindows->Count() <= 0) return "";
    // The last window of the collection counts as the one used last; the count was checked above,
    // so the index is not negative.
    const auto browser = FShellWindows->Item(FShellWindows->Count() - 1);
    return ReadDocumentSource(browser.get());
}

// Chooses between three readings: the top body when there are no frames, the frameset's own body
// on the first pass, and all frames on the second. An empty text means that nothing could be read.
std::string TfrmMain::ReadDocumentSource(WebBrowser* browser) {
    if (!browser) return "";
    const std::optional<int> frameCount = TryFrameCount(*browser);
    if (!frameCount) {
        ports_.dialogs->ShowWarning(
            "작업표시줄에서 추출하고싶은 인터넷 익스플로러 창보다 오른쪽에\r\n\r\n"
            "파일을 탐색하는 창 ( 탐색기, 내컴퓨터, 내문서 등... )을 띄우시면 안됩니다.");
        return "";
    }

    if (state.FirstPass) {
        ReportDocumentAddress(*browser);
    } else {
        AddLog(Concat({" ▶ 검색할 전체 프레임 수 : ", std::to_string(*frameCount), "개"}));
    }

    // Returns before the toggle, so FirstPass stays set and WMHotKey does not start a frame pass
    // for a page without frames.
    if (*frameCount < 1) return ReadTopBody(*browser, " ▶ 프레임 없는 문서 소스...");
    // On the first pass this clears FirstPass, which tells WMHotKey that a second pass is
    // worthwhile if no address turns up. On that pass it sets the flag again and falls through to
    // the frames.
    if (!TogglePass(state)) return ReadTopBody(*browser, " ▶ 프레임셋 소스...");
    return ReadFrames(*browser, *frameCount);
}

void TfrmMain::ReportDocumentAddress(WebBrowser& browser) {
    if (browser.Url().size() > kLongestLoggedUrl) {
        AddLog(Concat({" ▶ 탐색중 : ", CutToBytes(browser.Url(), kCutUrlLength), " ..."}));
    } else {
        AddLog(" ▶ 탐색중 : " + browser.Url());
    }
    // The viewer's field gets the full address even when the log line was cut.
    frmSrc->edFurl->SetText(browser.Url());
}

std::string TfrmMain::ReadTopBody(WebBrowser& browser, std::string_view header) {
    std::string html = browser.BodyHtml();
    frmSrc->AddSource(header, browser.BodyHtml());
    return html;
}

std::string TfrmMain::ReadFrames(WebBrowser& browser, int frameCount) {
    std::string html;
    for (int i = 0; i < frameCount; ++i) {
        const std::string frame = Concat({" ▶ ", std::to_string(i + 1), " 번째 프레임 "});
        // Guards each frame on its own, so one that denies access is logged and the remaining
        // frames are still read.
        try {
            html += browser.FrameBodyHtml(i);
            frmSrc->AddSource(frame + "소스...", browser.FrameBodyHtml(i));
            AddLog(frame + "탐색중...");
        } catch (const std::exception&) {
            AddLog(frame + "탐색중 접근 에러...");
        }
    }
    return html;
}

}  // namespace sonavel
