/*
 * Declares the Qt versions of the shell and temporary-folder ports; neither keeps any state
 * between calls.
 */
#pragma once

#include "platform/shell.h"
#include "platform/temp_folder.h"

namespace sonavel {

class QtShell final : public Shell {
public:
    void OpenAddress(std::string_view address) override;
    void OpenFile(std::string_view path) override;
};

class QtTempFolder final : public TempFolder {
public:
    std::string Path() override;
};

}  // namespace sonavel
