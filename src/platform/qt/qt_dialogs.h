/*
 * Implements messages, questions and the folder choice with Qt's modal dialogs. A call returns
 * once the user has closed its dialog; a cancelled folder choice gives an empty string.
 */
#pragma once

#include "platform/dialogs.h"
#include "platform/folder_dialog.h"

namespace sonavel {

class QtDialogs final : public Dialogs {
public:
    void ShowMessage(std::string_view text) override;
    void ShowWarning(std::string_view text) override;
    void ShowError(std::string_view text) override;
    bool AskYesNo(WindowHandle owner, std::string_view caption, std::string_view text) override;
};

class QtFolderDialog final : public FolderDialog {
public:
    std::string Browse(WindowHandle owner, std::string_view title) override;
};

}  // namespace sonavel
