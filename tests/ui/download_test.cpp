#include <gmock/gmock.h>

#include "settings.h"
#include "support/download_test.h"
#include "support/markup.h"

namespace sonavel {

namespace {

const std::string kSite = Concat({"http://", FirstServiceDomain, "/"});
const Texts kThree{kSite + "1.asf", kSite + "2.asf", kSite + "3.asf"};
const std::string kTitleQuestion =
    "파일이름 자동 입력기능: 다운로드 하고자 하는 파일은 방금 벅스에서 추출된 "
    "뮤직파일이므로,\r\n\r\n"
    "파일이름을 \" [가수]노래이름.asf \"로 저장할 수 있습니다.\r\n\r\n이 이름을 사용하시겠습니까?";

class Downloads : public DownloadTest {
protected:
    Downloads() { client.files = {{kThree[0], "one"}, {kThree[1], "two"}, {kThree[2], "three"}}; }

    FakeDownloadClient& client = fakes.downloadClient;
};

TEST_F(Downloads, FolderChoiceEndsInOneSlashAndCancelClearsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"/music", "/music/"}, {"/", "/"}, {"/a/", "/a/"}, {"", ""}};
    for (const auto& [answer, chosen] : cases) {
        fakes.folderDialog.answer = answer;
        Click(w->Panel6);
        EXPECT_EQ(w->state.DownloadFolder, chosen);
    }
    EXPECT_EQ(fakes.folderDialog.titles, Texts(4, "다운로드 폴더를 지정하세요."));
}

TEST_F(Downloads, NothingStartsWithoutAFolderOrAList) {
    fakes.folderDialog.answer = "";
    DownloadAll({});
    EXPECT_EQ(fakes.folderDialog.titles.size(), 0u);
    DownloadAll(kThree);
    EXPECT_EQ(w->pnCount->Caption(), "");
    EXPECT_FALSE(w->state.BatchMode);
    Download(kThree[0]);
    EXPECT_EQ(fakes.folderDialog.titles.size(), 2u);
    EXPECT_EQ(client.requests, Texts{});
    EXPECT_EQ(Log(), Texts{});
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
}

TEST_F(Downloads, RefusedAddressesStillSetTheCounter) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://a/b.asp", "message: 실 주소로 입력된 미디어만 다운받으실 수 있습니다."},
        {" http://a/b.asf", "message: 올바른 URL이 아닙니다."},
        {"", "message: 올바른 URL이 아닙니다."},
    };
    w->state.BatchMode = true;
    for (const auto& [address, message] : cases) {
        w->pnCount->SetCaption("");
        Download(address);
        EXPECT_EQ(fakes.dialogs.shown.back(), message);
        EXPECT_EQ(w->dnUrl.address, address);
        EXPECT_EQ(w->pnCount->Caption(), "1 / 1");
    }
    EXPECT_TRUE(w->state.BatchMode);

    w->CheckAndStartDownload();
    w->dnUrl = MediaRef::Bare("http://a/b.asp");
    w->CheckAndStartDownload();
    EXPECT_EQ(fakes.dialogs.shown.back(), "message: 실제 주소가 아니면 다운로드 하실 수 없습니다.");
    EXPECT_EQ(client.requests, Texts{});
}

TEST_F(Downloads, ShowsProgressAndTheReceivedSize) {
    const struct {
        size_t bytes;
        bool announced;
        std::string halfway, atTheEnd;
        int kilobytes;
    } cases[] = {
        {1023, true, "0KB / 0KB 49%", "0KB / 0KB", 0},
        {4095, true, "1KB / 3KB 49%", "3KB / 3KB", 3},
        {4096, false, "2KB / ?KB 0%", "4KB / ?KB", 4},
    };
    std::string halfway;
    client.halfway = [&] {
        halfway = Concat({w->pnst->Caption(), " ", std::to_string(w->pb->PercentDone()), "%"});
    };
    for (const auto& c : cases) {
        client.files[kThree[0]] = std::string(c.bytes, 'x');
        client.announcesLength = c.announced;
        Download(kThree[0]);
        EXPECT_EQ(halfway, c.halfway);
        EXPECT_EQ(w->pnst->Caption(), c.atTheEnd);
        EXPECT_EQ(w->pb->Progress(), 0);
        EXPECT_EQ(w->state.TargetFile, "");
        EXPECT_EQ(Log().back(), DownloadedLine(c.kilobytes));
    }
    EXPECT_EQ(fakes.folderDialog.titles.size(), 1u);
}

TEST_F(Downloads, OverwritesOnlyAfterYes) {
    folder.Write("1.asf", "the older and longer file");
    fakes.dialogs.answersYes = false;
    Download(kThree[0]);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "the older and longer file"}}));
    EXPECT_EQ(Log(), Texts{});

    fakes.dialogs.answersYes = true;
    Download(kThree[0]);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}}));
    EXPECT_EQ(fakes.dialogs.shown,
              Texts(2, "파일이 이미 존재합니다.: 파일명: 1.asf\r\n\r\n파일을 덮어쓰시겠습니까?"));
    EXPECT_EQ(fakes.dialogs.lastOwner, w.get());
}

TEST_F(Downloads, ATargetThatCannotBeCreatedIsReportedBeforeAnyRequest) {
    TFileStream heldElsewhere(folder.Path("1.asf"));
    heldElsewhere.Write("held");
    std::filesystem::create_directory(folder.Path("album"));
    for (const std::string name : {"", "album", "1.asf"}) {
        Download(kSite + name);
        EXPECT_THAT(fakes.dialogs.shown.back(),
                    testing::StartsWith("error: Cannot create file " + folder.Path(name)));
    }
    EXPECT_EQ(client.requests, Texts{});
    EXPECT_EQ(Log(), Texts{});
    Download(kThree[1]);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "held"}, {"2.asf", "two"}, {"album", ""}}));
}

TEST_F(Downloads, NamesTheFileAfterTheTitleOfItsAddress) {
    client.files[kSite + "stream"] = client.files["http://other/1.asf"] = "one";
    const std::string titled = Entry(Title("A＃B") + Ref(kThree[0]));
    const struct {
        std::string playlist, address;
        bool answer;
        std::string file;
        Texts shown{kTitleQuestion};
    } cases[] = {
        {Entry(Title("C＃D") + Ref(kThree[1])) + titled, kThree[0], true, "[a]b.asf"},
        {titled, kSite + "stream", true, "stream"},
        {Entry(Title("A") + Ref(kThree[0])), kThree[0], true, "1.asf"},
        {Title("A＃B") + Entry(Ref(kThree[0])), kThree[0], true, "1.asf"},
        {titled, kThree[0], false, "1.asf"},
        {titled, "http://other/1.asf", true, "1.asf", {}},
        {Ref(kThree[0]), kThree[0], true, "1.asf", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playlist);
        const TestFolder target;
        w->state.DownloadFolder = target.Path("");
        CapturePlaylist(c.playlist);
        fakes.dialogs.answersYes = c.answer;
        fakes.dialogs.shown.clear();
        Download(c.address);
        EXPECT_EQ(target.Content(), (Files{{c.file, "one"}}));
        EXPECT_EQ(fakes.dialogs.shown, c.shown);
    }
}

TEST_F(Downloads, AnAddressListedTwiceHasTheTitleOfTheLineChosen) {
    CapturePlaylist(Entry(Title("a＃1") + Ref(kThree[0])) + Entry(Title("a＃2") + Ref(kThree[0])));
    w->capList->SetItemIndex(1);
    Click(w->btDownload);
    EXPECT_EQ(folder.Content(), (Files{{"[a]2.asf", "one"}}));
}

TEST_F(Downloads, ABatchKeepsItsOwnTitlesAndTotalThroughACapture) {
    CapturePlaylist(Title("my list") + Entry(Title("a＃1") + Ref(kThree[0])) +
                    Entry(Ref(kThree[1])) + Entry(Ref(kThree[2]) + Title("a＃3")));
    client.halfway = [&] { CapturePlaylist(Entry(Title("new＃list") + Ref(kThree[2]))); };
    Click(w->Panel7);
    EXPECT_EQ(folder.Content(),
              (Files{{"[a]1.asf", "one"}, {"2.asf", "two"}, {"[a]3.asf", "three"}}));
    EXPECT_EQ(w->pnCount->Caption(), "3 / 3");
}

TEST_F(Downloads, ACaptureDuringItsDialogsDoesNotChangeADownload) {
    folder.Write("[a]1.asf", "old");
    CapturePlaylist(Entry(Title("a＃1") + Ref(kThree[0])));
    fakes.folderDialog.whileOpen = [&] { CapturePlaylist(Entry(Title("b＃2") + Ref(kThree[1]))); };
    Click(w->btDownload);
    EXPECT_EQ(folder.Content(), (Files{{"[a]1.asf", "one"}}));
}

TEST_F(Downloads, ABatchFetchesTheWholeListInOrder) {
    Texts counters;
    client.halfway = [&] { counters.push_back(w->pnCount->Caption()); };
    w->edurl->SetText(kThree[2]);
    DownloadAll(kThree);
    EXPECT_EQ(counters, (Texts{"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}, {"2.asf", "two"}, {"3.asf", "three"}}));
    EXPECT_EQ(Log(),
              (Texts{Downloading("1.asf"), DownloadedLine(0), Downloading("2.asf"),
                     DownloadedLine(0), Downloading("3.asf"), DownloadedLine(0), kBatchDoneLine}));
    EXPECT_FALSE(w->state.BatchMode);
}

TEST_F(Downloads, AFailedEntryEndsTheBatchWhereItStands) {
    client.files.erase(kThree[1]);
    DownloadAll(kThree);
    EXPECT_EQ(Log(), (Texts{Downloading("1.asf"), DownloadedLine(0), Downloading("2.asf"),
                            DownloadFailedLine("404 - Not Found"), kAdviceLine}));
    EXPECT_EQ(w->pnCount->Caption(), "2 / 3");
    EXPECT_TRUE(w->state.BatchMode);
    ASSERT_EQ(w->TmpList.size(), 1u);
    EXPECT_EQ(w->TmpList.front().address, kThree[2]);

    // A single download afterwards does not pick up the rest of the queue.
    Download(kThree[0]);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}, {"2.asf", ""}}));
    EXPECT_EQ(w->pnCount->Caption(), "1 / 1");

    // Nor does a new batch.
    client.requests.clear();
    DownloadAll({kThree[0]});
    EXPECT_EQ(client.requests, Texts{kThree[0]});
}

TEST_F(Downloads, NoAtTheOverwriteQuestionEndsTheBatch) {
    folder.Write("2.asf", "old");
    fakes.dialogs.answersYes = false;
    DownloadAll(kThree);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}, {"2.asf", "old"}}));
    EXPECT_EQ(Log(), (Texts{Downloading("1.asf"), DownloadedLine(0)}));
}

TEST_F(Downloads, AFolderChosenDuringABatchAppliesFromTheNextEntry) {
    const TestFolder other;
    client.halfway = [&] {
        fakes.folderDialog.answer = other.Path();
        Click(w->Panel6);
    };
    DownloadAll(kThree);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}}));
    EXPECT_EQ(other.Content(), (Files{{"2.asf", "two"}, {"3.asf", "three"}}));
}

TEST_F(Downloads, StartCommandsDuringATransferAreIgnored) {
    CapturePlaylist(Entry(Title("a＃1") + Ref(kThree[0])) + Entry(Title("a＃2") + Ref(kThree[1])));
    const struct {
        TPanelButton *first, *second;
        Files files;
        std::string counter, lastLine;
    } cases[] = {
        {w->btDownload, w->Panel7, {{"[a]1.asf", "one"}}, "1 / 1", DownloadedLine(0)},
        {w->Panel7,
         w->btDownload,
         {{"[a]1.asf", "one"}, {"[a]2.asf", "two"}},
         "2 / 2",
         kBatchDoneLine},
    };
    for (const auto& c : cases) {
        const TestFolder target;
        w->state.DownloadFolder = target.Path("");
        fakes.dialogs.shown.clear();
        client.halfway = [&] { Click(c.second); };
        Click(c.first);
        EXPECT_EQ(target.Content(), c.files);
        EXPECT_EQ(fakes.dialogs.shown, Texts{kTitleQuestion});
        EXPECT_EQ(w->pnCount->Caption(), c.counter);
        EXPECT_EQ(Log().back(), c.lastLine);
    }
}

TEST_F(Downloads, ARightClickOnTheStopButtonOrItsFrameDropsTheQueue) {
    const std::pair<QPoint, bool> cases[] = {{{30, 10}, true}, {{73, 21}, true}, {{-2, 10}, false}};
    for (const auto& c : cases) {
        client.requests.clear();
        client.halfway = [&] { Click(w->Shape11, Qt::RightButton, c.first); };
        DownloadAll(kThree);
        EXPECT_EQ(client.requests, c.second ? Texts{kThree[0]} : kThree);
        EXPECT_EQ(w->pnCount->Caption(), c.second ? "" : "3 / 3");
        EXPECT_EQ(Log().back(), kBatchDoneLine);
    }
}

TEST_F(Downloads, ASecondStartLeavesTheRunningTransferAlone) {
    client.halfway = [&] {
        w->state.DownloadFolder.clear();
        Download("http://other/1.asf");
        Download(kThree[1]);
        EXPECT_EQ(w->state.TargetFile, folder.Path("1.asf"));
    };
    Download(kThree[0]);
    EXPECT_EQ(folder.Content(), (Files{{"1.asf", "one"}}));
    EXPECT_EQ(Log(), (Texts{Downloading("1.asf"), DownloadedLine(0)}));
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
    EXPECT_EQ(fakes.folderDialog.titles.size(), 1u);
}

TEST_F(Downloads, ACaptureThatEmptiesTheListDuringTheFolderDialogStartsNoBatch) {
    fakes.folderDialog.whileOpen = [&] { fakes.hotkeys.Press(); };
    DownloadAll(kThree);
    EXPECT_EQ(fakes.dialogs.shown, Texts{});
    EXPECT_EQ(client.requests, Texts{});
    EXPECT_FALSE(w->state.BatchMode);
}

}  // namespace

}  // namespace sonavel
