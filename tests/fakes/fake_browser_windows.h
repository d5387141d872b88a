/*
 * Plays the browser with documents kept in memory. CreateShellWindows gives a collection, which
 * gives windows by index; both refer back to the fake and read its current documents, so it must
 * outlive them. Their accesses go through Note, which lets a test follow the order of reads,
 * change the page between two of them or make one fail.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/browser_windows.h"

namespace sonavel {

// A value that is missing cannot be read.
struct FakeDocument {
    using Html = std::optional<std::string>;

    Html body{};
    std::vector<Html> frames{};
    std::string url = "http://music.example/player";
};

class FakeBrowserWindows final : public BrowserWindows {
public:
    bool AnyWindowExists() override {
        Note("any");
        return !windows.empty();
    }

    std::unique_ptr<ShellWindows> CreateShellWindows() override {
        // Thrown before any access is noted, so reads stays as it was.
        if (failsToCreate) throw std::runtime_error("No browser object");
        return std::make_unique<Collection>(*this);
    }

    // The last one is the one used last.
    std::vector<FakeDocument> windows;
    bool failsToCreate = false;

    // Every access so far: "any", "count", "item", "length", "url", "body", "frame0", ...
    std::vector<std::string> reads;
    // Runs before each access; it may change the page or throw.
    std::function<void(const std::string& read)> beforeRead;

private:
    // Recorded before the hook runs, so an access whose hook throws is in reads too.
    void Note(const std::string& read) {
        reads.push_back(read);
        if (beforeRead) beforeRead(read);
    }

    struct Window final : WebBrowser {
        Window(FakeBrowserWindows& browser, int index) : browser(browser), index(index) {}

        int FrameCount() override { return Read("length").frames.size(); }
        std::string Url() override { return Read("url").url; }
        std::string BodyHtml() override { return Read("body").body.value(); }
        std::string FrameBodyHtml(int frame) override {
            // A frame number past the end throws from at, a missing text from value.
            return Read("frame" + std::to_string(frame)).frames.at(frame).value();
        }

        // Looks the document up after the hook has run, so the caller sees the hook's changes; if
        // the hook has removed the window, at throws.
        const FakeDocument& Read(const std::string& what) {
            browser.Note(what);
            return browser.windows.at(index);
        }

        FakeBrowserWindows& browser;
        int index;
    };

    struct Collection final : ShellWindows {
        explicit Collection(FakeBrowserWindows& browser) : browser(browser) {}

        int Count() override {
            browser.Note("count");
            return browser.windows.size();
        }

        std::unique_ptr<WebBrowser> Item(int index) override {
            browser.Note("item");
            // With two windows, -1 and 2 both give null.
            if (index < 0 || index >= std::ssize(browser.windows)) return nullptr;
            return std::make_unique<Window>(browser, index);
        }

        FakeBrowserWindows& browser;
    };
};

}  // namespace sonavel
