// Test entry point shared by every test program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/GameResources.hpp"

int main(int argc, char** argv) {
    // Each test process gets a temporary folder of its own, so test programs (and several builds'
    // test runs) can run side by side without sharing scratch files.
    const auto base = std::filesystem::temp_directory_path();
    const auto own = base / ("game-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(own);
    setenv("TMPDIR", own.c_str(), 1);
    // Resource paths resolve as in the game and the content check.
    UseGameResourceLayout();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(own, ignored);
    return result;
}
