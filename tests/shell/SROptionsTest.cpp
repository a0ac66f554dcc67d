// The debug options: each option's effect through the console's registry.
#include "GameRunState.hpp"
#include "shell/SROptions.hpp"

#include <gtest/gtest.h>

#include "TempDataFolder.hpp"
#include "platform/DebugConsole.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Trace.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/DataManager.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"

namespace {

using MirvoEditor::GameManager;

// Uses the debug options the way the console does: it looks one up in the registry, calls its
// setter, getter or action, and checks the part of the game behind it. Depending on the option
// that is the settings store, the GameManager's record, the publisher switches or the AdManager.
// The constructor brings up a GameManager and then registers the options, so every test starts
// with a running game and a filled registry.
class SROptionsTest : public ::testing::Test {
protected:
    // The members exist before this body runs, so the data folder is in place when the GameManager
    // is created. The options are registered last, after the GameManager has had a frame.
    SROptionsTest() {
        RegisterGameTypes();
        Log::SetQuiet(true);
        GameManager::Create(engine);
        engine.Frame(1 / 60.f);
        SROptions::OnStartup();
    }
    ~SROptionsTest() override { Log::SetQuiet(false); }
    // Both names are needed: ClearStage exists in Mirvo1 and in Mirvo2, with different targets and
    // ranges.
    const DebugOption& Option(const std::string& category, const std::string& name) {
        const DebugOption* o = DebugConsole::Find(category, name);
        EXPECT_NE(o, nullptr) << category << "/" << name;
        return *o;
    }

    // Declared first and so destroyed last, after the engine and the data folder.
    GameRunState run;
    TempDataFolder folder;
    Engine engine;
};

TEST_F(SROptionsTest, PageHoldsEveryOptionInItsCategoryAndRange) {
    std::vector<std::string> page;
    // Names are gathered in registry order, and the comparison covers that order too: moving an
    // option fails the test like a missing one.
    for (const DebugOption* o : DebugConsole::Options()) page.push_back(o->category + "/" + o->displayName);
    const std::vector<std::string> expected = {"Mirvo1/ClearStage", "Mirvo1/AdEnable", "Mirvo2_Localize/LocalizeTarget",
                                               "Mirvo2_Localize/Localize", "Mirvo2/IsAdEnable", "Mirvo2/IsTrackEnable",
                                               "Mirvo2/ClearStage", "Mirvo2/ResetGame"};
    EXPECT_EQ(page, expected);
    EXPECT_EQ(Option("Mirvo1", "ClearStage").max, 24);
    EXPECT_EQ(Option("Mirvo1", "ClearStage").increment, 1);
    EXPECT_EQ(Option("Mirvo2", "ClearStage").max, 100);
}

TEST_F(SROptionsTest, Work1ProgressIsTheStoredClear) {
    Option("Mirvo1", "ClearStage").setInt(16);
    EXPECT_EQ(SettingsStore::Current().GetInt("CLEAR"), 16);
    // Written past the option, straight to the store: the getter must follow, so the option may
    // not keep a value of its own.
    SettingsStore::Current().SetInt("CLEAR", 3);
    EXPECT_EQ(Option("Mirvo1", "ClearStage").getInt(), 3);
}

TEST_F(SROptionsTest, Work2ProgressChangesOnlyInMemory) {
    GameManager::Instance()->SaveProgress(5);
    Option("Mirvo2", "ClearStage").setInt(30);
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), 30);
    // A new DataManager reads the file from disk, so it sees the saved 5 and not the 30 in memory.
    EXPECT_EQ(MirvoEditor::DataManager(GameManager::DataPath).LoadSaveData().Progress(), 5) << "the save file keeps what it had";
}

TEST_F(SROptionsTest, LanguageBecomesThePlayersOnLocalize) {
    // Setting the target only picks a language, here value 4 for 韓国; the player's language changes
    // when Localize runs.
    Option("Mirvo2_Localize", "LocalizeTarget").setInt(4);
    EXPECT_NE(GameManager::Instance()->GetLocalizeTarget(), MirvoEditor::LocalizeTarget::韓国) << "only on Localize";
    Option("Mirvo2_Localize", "Localize").run();
    EXPECT_EQ(GameManager::Instance()->GetLocalizeTarget(), MirvoEditor::LocalizeTarget::韓国);
}

TEST_F(SROptionsTest, SecondStackGates) {
    SDKManagement::SDKManager::isDevelopmentBuild() = true;
    Option("Mirvo2", "IsAdEnable").setBool(false);
    Option("Mirvo2", "IsTrackEnable").setBool(false);
    EXPECT_FALSE(SDKManagement::SDKManager::IsAdEnable());
    EXPECT_FALSE(SDKManagement::SDKManager::IsTracking());
    // Turning one gate back on shows that the option works in both directions.
    Option("Mirvo2", "IsTrackEnable").setBool(true);
    EXPECT_TRUE(SDKManagement::SDKManager::IsTracking());
}

// The console reads the switch every frame: a missing AdManager is logged once, and again only after one
// has been there in between.
TEST_F(SROptionsTest, Work1AdSwitchActsOnTheLoadedAdManagerOnly) {
    Trace::StartRecording();
    // Counts over the whole recording, so the expected number grows from 1 to 2 instead of
    // starting again.
    auto missingLogged = [] {
        int n = 0;
        for (const std::string& line : Trace::Recorded()) n += line.find("no AdManager in the loaded scenes") != std::string::npos;
        return n;
    };
    const DebugOption& adEnable = Option("Mirvo1", "AdEnable");
    // Without a manager there is nothing to switch. The call must do no harm, and together with
    // the 60 reads below it may log just one line.
    adEnable.setBool(false);
    for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(adEnable.getBool());
    EXPECT_EQ(missingLogged(), 1);
    auto* manager = engine.CreateObject("AdManager")->AddComponent<SDKManagement::AdManager>();
    manager->SetEnabled(false);
    // The instance is set by hand and no frame runs afterwards, so the option meets the bare
    // component.
    SDKManagement::AdManager::Instance() = manager;
    // True is the manager's own value: the false set while none was loaded has not been
    // remembered.
    EXPECT_TRUE(adEnable.getBool());
    adEnable.setBool(false);
    EXPECT_FALSE(manager->adEnable);
    // Removing the manager arms the message again, so the two reads below add one line and not
    // two. It also keeps a pointer to this engine's object from reaching later tests.
    SDKManagement::AdManager::Instance() = nullptr;
    adEnable.getBool();
    adEnable.getBool();
    EXPECT_EQ(missingLogged(), 2);
    Trace::StopRecording();
}

TEST_F(SROptionsTest, ResetGameClearsSaveAndStoreThenRestartsAtTheFirstScene) {
    // Progress goes to the save file and the two keys to the settings store, so the reset has to
    // reach both places.
    GameManager::Instance()->SaveProgress(7);
    SettingsStore::Current().SetInt("CLEAR", 9);
    SettingsStore::Current().SetInt("gdpr_accept", 1);
    Option("Mirvo2", "ResetGame").run();
    EXPECT_FALSE(SettingsStore::Current().HasKey("CLEAR"));
    EXPECT_FALSE(SettingsStore::Current().HasKey("gdpr_accept"));
    EXPECT_EQ(MirvoEditor::DataManager(GameManager::DataPath).LoadSaveData().Progress(), 0);
    // The scene change takes effect in a frame, so the first scene is active only after this one.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeSceneName(), engine.buildScenes().front());
}

}  // namespace
