// The scenes around the Work 1 stages played headless by the play scripts beside this file.
#include <gtest/gtest.h>

#include <string>

#include "GameRunState.hpp"
#include "e2e/RunScript.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Runs whole scenes without a window and judges them by what a play script reports. Each test
// first writes the progress it needs into the settings store, then calls Start, so the scene finds
// those values when it loads. Start registers the types and runs the startup hooks before loading
// the scene, and Play then drives the same engine through a script.
class Work1FrameTest : public ::testing::Test {
protected:
    void Start(const std::string& scene) {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
    }
    void TearDown() override {
        // GoogleTest calls TearDown before it destroys the fixture, so the journal closes while
        // the data folder still exists.
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    std::string Play(const std::string& file) { return RunPlay(engine, file, "", 60 * 120); }
    static SettingsStore& Store() { return SettingsStore::Current(); }

    // Members are destroyed in reverse order, so the engine goes before the folder and the run
    // state.
    GameRunState run;
    TempDataFolder folder;
    Engine engine;
};

TEST_F(Work1FrameTest, OpeningCollectionsPagesAndAStage) {
    Store().SetInt("CLEAR", 15);
    Store().SetInt("FirstOpen", 1);
    Store().SetInt("PIC_NEW", 1);
    Store().SetInt("ITEM_NEW", 1);
    Store().SetInt("PICTURE23", 1);
    Store().SetInt("ITEM17", 1);
    Start("StageSelect");
    EXPECT_EQ(Play("work1_frame_browse.play"), "");
}

TEST_F(Work1FrameTest, EndingCompletesWorkOne) {
    Store().SetInt("CLEAR", 23);
    Start("End");
    EXPECT_EQ(Play("work1_frame_ending.play"), "");
}

}  // namespace
