// The content check over the game's own assets (levels, game data, scenes), over a broken game data fixture,
// over a stage scene that lacks a picture its script uses and over a link shown with an address not named.
#include "GameRunState.hpp"
#include "ShippedFileRoot.hpp"
#include "shell/ContentCheck.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/Work1Setup.hpp"
#include "FindingTexts.hpp"

namespace MirvoEditor {
namespace {

TEST(ContentCheck, GameAssetsHaveNoErrors) {
    RegisterWork1Types();  // the game's types above the shell, as the program and the tool register them
    Log::SetQuiet(true);
    const ContentReport report = ContentCheck::CheckGame();
    Log::SetQuiet(false);
    EXPECT_EQ(report.errorCount(), 0) << Texts(report.findings);
    // Warnings fail this test as well, so the shipped assets must stay free of both kinds of
    // finding.
    EXPECT_EQ(report.warningCount(), 0) << Texts(report.findings);
}

TEST(ContentCheck, GameDataListAndBundlesAreChecked) {
    const std::string file = std::string(GAME_SOURCE_DIR) + "/tests/shell/fixtures/gamedata_out_of_order.json";
    const ContentReport report = ContentCheck::CheckGameData(file);
    // Each pair holds the exact path and a part of the message. The fixture lists level2 before
    // level1; places count from 1, so entry 0 should be level 1 but has number 2, and entry 1 the
    // reverse.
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
    // Searches all findings for each pair, so the order in which the check reports them does not
    // matter.
    for (const auto& [path, part] : errors) {
        bool found = false;
        for (const auto& f : report.findings)
            found = found || (f.IsError() && f.file == file && f.path == path && f.message.find(part) != std::string::npos);
        EXPECT_TRUE(found) << path << ": " << part << "\nfound:\n" << Texts(report.findings);
    }
    // The loop proves that the nine expected errors are there; the equal count proves that there
    // are no others.
    EXPECT_EQ(report.errorCount(), static_cast<int>(errors.size())) << Texts(report.findings);
    // A second bundle for one language is only a warning, while a language without a bundle is an
    // error.
    ASSERT_EQ(report.warningCount(), 1) << Texts(report.findings);
    EXPECT_NE(Texts(report.findings).find("2 bundles for English"), std::string::npos);
}

// Stage 16's scene with the pictures "wool1" and "wool2" taken out, in a resource root searched first: the check
// names the scene file, the script and each picture, and loading the scene logs the same three.
TEST(ContentCheck, AStagePictureTheSceneLacksIsReported) {
    // Declared before the check and the engine, so the run's state is in place for both and
    // outlives the engine.
    const GameRunState run;
    const TempDataFolder folder;
    RegisterGameTypes();
    RegisterWork1Types();
    const std::filesystem::path root = folder.path() / "resources";
    std::filesystem::create_directories(root / "scenes");
    // The shipped scene is read and changed in memory only; the result is written to the temporary
    // folder and the asset stays as it is.
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(std::string(GAME_SOURCE_DIR) + "/assets/scenes/Stage16.json"));
    for (nlohmann::json& object : scene["objects"]) {
        if (object.value("name", "") != "Canvas") continue;
        for (nlohmann::json& child : object["children"]) {
            if (child.value("name", "") != "Background") continue;
            // A reference, so the removal changes the scene that is written out below and not a
            // copy.
            auto& pictures = child["children"];
            const auto before = pictures.size();
            pictures.erase(std::remove_if(pictures.begin(), pictures.end(),
                                          [](const nlohmann::json& p) {
                                              const std::string name = p.value("name", "");
                                              return name == "wool1" || name == "wool2";
                                          }),
                           pictures.end());
            // Exactly two pictures must go. If the shipped scene no longer had either of them, the
            // test would stop here instead of failing later for a less clear reason.
            ASSERT_EQ(pictures.size(), before - 2);
        }
    }
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // folder becomes a resource root.
    std::ofstream(root / "scenes/Stage16.json") << scene.dump();
    // Only this scene is in the new root; other resources are still found in the roots behind it.
    Resources::Get().AddRootFront(root);

    Log::SetQuiet(true);
    const ContentReport report = ContentCheck::CheckScene("Stage16");
    // An assertion, because the loop below indexes the first two findings.
    ASSERT_EQ(report.errorCount(), 2) << Texts(report.findings);
    for (size_t i = 0; i < 2; ++i) {
        const ContentFinding& finding = report.findings[i];
        EXPECT_EQ(finding.file, "scenes/Stage16.json");
        EXPECT_EQ(finding.path, "Canvas/StageManager.Stage16Manager");
        EXPECT_NE(finding.message.find(i == 0 ? "\"wool1\"" : "\"wool2\""), std::string::npos) << finding.message;
    }

    // Recording starts after the check, so an error found below comes from loading the scene and
    // not from the check.
    Trace::StartRecording();
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Stage16"));
    const std::vector<std::string>& lines = Trace::Recorded();
    // One single line must hold the level, the script, the picture and the file. The picture's
    // quotes are searched with backslashes because the message is itself a string inside a JSON
    // line.
    const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(R"("level":"error")") != std::string::npos && line.find("Stage16Manager") != std::string::npos &&
               line.find(R"(\"wool2\")") != std::string::npos && line.find("scenes/Stage16.json") != std::string::npos;
    });
    // Stopped only after the search is done, since `lines` may refer to the recorder's own list.
    Trace::StopRecording();
    Log::SetQuiet(false);
    EXPECT_TRUE(logged) << "no error naming the stage, the picture and the scene file";
}

// The stage select's web button shown with an address that is not one of the settings: the check names the
// scene file, the object and the field.
TEST(ContentCheck, AnAddressThatIsNotASettingIsReported) {
    const GameRunState run;
    RegisterGameTypes();
    // Kept in a named variable so that the changed scene is still in place when CheckScene reads
    // it.
    const ShippedFileRoot scene("scenes/Select.json", [](nlohmann::json& select) {
        // The lambda calls itself for child objects, so it needs a std::function with a name; the
        // button sits three levels down, at Canvas/Links/Button_Web.
        const std::function<void(nlohmann::json&)> rename = [&](nlohmann::json& object) {
            if (object.contains("components"))
                for (nlohmann::json& component : object["components"])
                    if (component.value("type", "") == "ShownWithAddress") component["address"] = "developerSite";
            if (object.contains("children"))
                for (nlohmann::json& child : object["children"]) rename(child);
        };
        for (nlohmann::json& object : select["objects"]) rename(object);
    });
    Log::SetQuiet(true);
    const ContentReport report = ContentCheck::CheckScene("Select");
    Log::SetQuiet(false);
    // Every component of this type in the scene gets the unknown name, and exactly one error must
    // follow.
    ASSERT_EQ(report.errorCount(), 1) << Texts(report.findings);
    EXPECT_EQ(report.findings[0].file, "scenes/Select.json");
    // The path is made of the object's place in the scene, then the component's type, then the
    // field.
    EXPECT_EQ(report.findings[0].path, "Canvas/Links/Button_Web.ShownWithAddress.address");
    EXPECT_NE(report.findings[0].message.find("\"developerSite\""), std::string::npos) << report.findings[0].message;
}

}  // namespace
}  // namespace MirvoEditor
