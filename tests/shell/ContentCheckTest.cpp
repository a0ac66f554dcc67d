// The content check over the game's own assets (levels, game data, scenes) and over a broken game data fixture.
#include "shell/ContentCheck.hpp"

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "work1/Work1Setup.hpp"
#include "FindingTexts.hpp"

namespace MirvoEditor {
namespace {

TEST(ContentCheck, GameAssetsHaveNoErrors) {
    // Registered before the check runs, so that the scenes' components from the game can be
    // recognised.
    RegisterWork1Types();  // the game's types above the shell, as the program and the tool register them
    Log::SetQuiet(true);
    const ContentReport report = ContentCheck::CheckGame();
    Log::SetQuiet(false);
    EXPECT_EQ(report.errorCount(), 0) << Texts(report.findings);
    // Warnings fail the test as well; the findings are printed so that the asset at fault can be
    // seen.
    EXPECT_EQ(report.warningCount(), 0) << Texts(report.findings);
}

TEST(ContentCheck, GameDataListAndBundlesAreChecked) {
    // The path is built from the source folder given at compile time, so the test does not depend
    // on the working directory.
    const std::string file = std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures/gamedata_out_of_order.json";
    const ContentReport report = ContentCheck::CheckGameData(file);
    // Levels are numbered from 1 along the list: entry 0 must be level 1 but holds level2, and
    // entry 1 the reverse. The four missing languages are separate errors on the same path, told
    // apart by their message.
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"$.localizeResources[2].localizeTarget", "expected a language target 0 … 4, found 9"},
        {"$.levelDatas[2]", "no level \"LevelDatas/absent\""},
        {"$.levelDatas[3]", "\"level1\" is not a level path"},
        {"$.levelDatas[0]", "\"LevelDatas/level2\" has _stageNumber 2, but level 1 of the list"},
        {"$.levelDatas[1]", "\"LevelDatas/level1\" has _stageNumber 1, but level 2 of the list"},
        {"$.localizeResources", "no bundle for Japanese"},
        {"$.localizeResources", "no bundle for Simplified Chinese"},
        {"$.localizeResources", "no bundle for Traditional Chinese"},
        {"$.localizeResources", "no bundle for Korean"},
    };
    for (const auto& [path, part] : errors) {
        bool found = false;
        // A match needs the error level, file, path and part of the message, but not a position,
        // so the order of the findings is free.
        for (const auto& f : report.findings)
            found = found || (f.IsError() && f.file == file && f.path == path && f.message.find(part) != std::string::npos);
        EXPECT_TRUE(found) << path << ": " << part << "\nfound:\n" << Texts(report.findings);
    }
    // Finding every expected error does not exclude others; the equal count does.
    EXPECT_EQ(report.errorCount(), static_cast<int>(errors.size())) << Texts(report.findings);
    // The doubled English bundle is only a warning, so it must not raise the error count above.
    ASSERT_EQ(report.warningCount(), 1) << Texts(report.findings);
    EXPECT_NE(Texts(report.findings).find("2 bundles for English"), std::string::npos);
}

}  // namespace
}  // namespace MirvoEditor
