/*
 * Replaces message boxes and the folder dialog with recorders that answer from preset fields.
 * Their hooks run inside the call, after the text or title is recorded and before the answer is
 * read, so a hook can still change the answer.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folder_dialog.h"
#include "text/text.h"

namespace sonavel {

class FakeDialogs final : public Dialogs {
public:
    void ShowMessage(std::string_view text) override { Show("message", text); }
    void ShowWarning(std::string_view text) override { Show("warning", text); }
    void ShowError(std::string_view text) override { Show("error", text); }

    bool AskYesNo(WindowHandle owner, std::string_view caption, std::string_view text) override {
        lastOwner = owner;
        Show(caption, text);
        return answersYes;
    }

    // "message: <text>", "warning: <text>", "error: <text>" or, for a question, "<caption>:
    // <text>".
    std::vector<std::string> shown;
    bool answersYes = true;
    WindowHandle lastOwner = nullptr;
    // What happens while the next box is open.
    std::function<void()> whileNextIsOpen;

private:
    void Show(std::string_view kind, std::string_view text) {
        shown.push_back(Concat({kind, ": ", text}));
        // Taken out before it runs, so a box that the action itself opens does not run it again,
        // and the action may set a new one for that box.
        if (const auto action = std::exchange(whileNextIsOpen, nullptr)) action();
    }
};

class FakeFolderDialog final : public FolderDialog {
public:
    std::string Browse(WindowHandle, std::string_view title) override {
        titles.emplace_back(title);
        // Stays set, unlike the hook of the message boxes, and runs on each call.
        if (whileOpen) whileOpen();
        return answer;
    }

    std::string answer;
    std::vector<std::string> titles;
    std::function<void()> whileOpen;
};

}  // namespace sonavel
