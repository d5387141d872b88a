// main() of the tests that need real widgets but no display.
#include <gtest/gtest.h>

#include "support/offscreen_application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = sonavel::MakeOffscreenApplication(argc, argv);
    return RUN_ALL_TESTS();
}
