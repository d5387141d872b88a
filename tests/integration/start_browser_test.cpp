#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/test_folder.h"

namespace sonavel {

namespace {

TEST(StartBrowser, ShowsWhyChromiumDidNotStart) {
    const TestFolder home;
    home.Write("chromium", "#!/bin/sh\necho 'No usable sandbox!' >&2\nexit 1\n");
    std::filesystem::permissions(home.Path("chromium"), std::filesystem::perms::owner_all);
    ChildProcess script(
        {"env", "PATH=" + home.Path() + ":" + std::getenv("PATH"), "XDG_DATA_HOME=" + home.Path(),
         "SONAVEL_DEVTOOLS=" + UnusedAuthority(), SONAVEL_SCRIPTS "/start-browser"},
        home.Path("output"));
    EXPECT_EQ(script.WaitForExitCode(), 1);
    EXPECT_THAT(ReadFile(home.Path("output")), testing::HasSubstr("No usable sandbox!"));
}

}  // namespace

}  // namespace sonavel
