#pragma once

#include <QCheckBox>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>

#include "platform/ports.h"
#include "text/string_list.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/gauge.h"
#include "ui/controls/list_box.h"
#include "ui/controls/memo.h"
#include "ui/controls/panels.h"
#include "ui/controls/radio_button.h"
#include "ui/module_state.h"
#include "ui/source_window.h"

namespace sonavel {

// The main window. Its methods are defined beside the logic that they belong to; the comment above
// each group names the file.
class TfrmMain final : public QWidget {
public:
    // Makes the controls, runs FormCreate and makes the hidden source viewer. Throws only when a
    // control cannot be made.
    explicit TfrmMain(Ports ports);
    ~TfrmMain() override;

    // ui/main_window.cpp
    void FormCreate();
    void FormClose();
    static void pnNewMouseDown(TPanel& Sender);
    static void pnNewMouseUp(TPanel& Sender);
    static void Label10MouseMove(TLabel& Sender);
    static void Label10MouseLeave(TLabel& Sender);
    void Label10Click();
    void Label11Click();

    // ui/log_drawing.cpp
    void LogboxDrawItem(QPainter& canvas, int Index, const QRect& Rect) const;

    // ui/hotkey.cpp
    void RegisterChosenHotkey();
    void btSetHotkeyClick();
    void Label2Click();

    // capture/log.cpp
    void AddLog(std::string_view text);

    // capture/browser_reader.cpp
    std::string ReadBrowserSource();
    std::string ReadDocumentSource(WebBrowser* browser);

    // capture/playlist_resolver.cpp
    std::string ResolveRealAddress(const std::string& address);

    // capture/capture.cpp
    void WMHotKey();
    void capListClick();
    void pnNewClick();

    // tags/tag_builder.cpp
    void rb_bgClick();
    void rb_emClick();
    void rb_obClick();
    void cbsizeClick();
    void BuildTag();
    void Panel1Click();
    void Panel3Click();

    // tags/preview.cpp
    void Panel2Click();

    // tags/playback.cpp
    void Panel4Click();
    void Panel5Click();

    // download/folder_choice.cpp
    std::string BrowseForFolder(WindowHandle owner);
    void Panel6Click();

    // download/file_transfer.cpp
    void CheckAndStartDownload();
    void StartDownload();
    void HttpCli1DocData();
    void HttpCli1DocEnd();
    void Panel8Click();

    // download/download_commands.cpp
    void btDownloadClick();
    void Panel7Click();
    void Shape11ContextPopup();

    ModuleState state;
    TfrmSrc* frmSrc = nullptr;

    // Address capture
    TLabel *Label4, *Label6, *Label7, *Label3, *Label5;
    TEdit* edurl;
    TListBox* capList;
    TBevel* Bevel1;
    TComboBox* cbHotkey;
    TPanelButton* btSetHotkey;
    TPanel* np;
    TRadioButton *rbt, *rbr;

    // Tag options
    TBevel *Bevel2, *Bevel3, *Bevel4, *Bevel5;
    TRadioButton *rb_bg, *rb_em, *rb_ob, *rb_once, *rb_repet;
    QCheckBox *cbhide, *cb_autoplay, *ckMPnew;
    TLabel *Label1, *Label8, *Label9;
    TComboBox* cbsize;
    TEdit *edw, *edh;
    TPanel* pnReplay;

    // Tag text, tag actions and playback
    TMemo* msrc;
    TPanelButton *pnNew, *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;

    // Download
    TPanelButton *btDownload, *Panel6, *Panel7, *Panel8;
    TPanel *pnCount, *pnst;
    TBevel* Bevel7;
    TGauge* pb;

    // Log, footer links, banner and the panel buttons' frames
    TListBox* Logbox;
    TLinkLabel *Label10, *Label2, *Label11;
    TImage* Image1;
    TBevel* Bevel6;
    TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7, *Shape8, *Shape9,
        *Shape10, *Shape11;

    // Never shown
    TStringList nl;  // all titles of the playlist; while it has none, title naming is not offered
    std::deque<MediaRef> TmpList;  // what a batch has still to fetch
    MediaRef dnUrl;                // what is being fetched

private:
    // ui/main_window_controls.cpp
    void CreateControls();
    void CreateCaptureControls();
    void CreateTagOptions();
    void CreateTagActions();
    void CreateDownloadControls();
    void CreateFooterAndBanner();
    TPanelButton* PlaceButton(const char* name, const QRect& place, std::string_view caption);
    TShape* PlaceFrame(const char* name, QWidget* button);

    // ui/main_window.cpp
    void ConnectEvents();
    TNotifyEvent Guarded(void (TfrmMain::*handler)());
    void closeEvent(QCloseEvent*) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // ui/hotkey.cpp
    void RegisterStartUpHotkey();
    bool TryHotkey(int virtualKey);
    void ReleaseHotkey();

    // capture/browser_reader.cpp
    void ReportDocumentAddress(WebBrowser& browser);
    std::string ReadTopBody(WebBrowser& browser, std::string_view header);
    std::string ReadFrames(WebBrowser& browser, int frameCount);

    // capture/playlist_resolver.cpp
    std::string FetchPlaylist(const std::string& address);

    // capture/captured_refs.cpp
    std::deque<MediaRef> ListedRefs() const;
    MediaRef RefInAddressField() const;

    // capture/capture.cpp
    bool CapturePass();
    void TakeAddress(const std::string& address);

    // tags/tag_builder.cpp
    void EnableTagOptions(bool playerOptions, bool newerPlayer);
    bool RequireAddress();

    // download/folder_choice.cpp
    bool RequireDownloadFolder();

    // download/file_transfer.cpp
    bool TransferRuns() const;
    bool DownloadFile();
    bool AskToOverwrite(std::string_view fileName);
    bool AdvanceBatch();
    void TakeNextOfBatch();
    void ShowCounter(int total);

    // download/download_commands.cpp
    void AskTitleNaming();

    const Ports ports_;
    PlaylistClient& htt = *ports_.playlistClient;
    DownloadClient& HttpCli1 = *ports_.downloadClient;
    MediaPlayer& mp = *ports_.mediaPlayer;

    // Empty when it could not be made at start-up.
    std::unique_ptr<ShellWindows> FShellWindows;
    // The file of the running transfer; there is never more than one.
    std::optional<TFileStream> rcvdStream_;
};

}  // namespace sonavel
