// The four Work 2 cut-scenes played headless: who may skip, where skipping and the end lead, which
// watched flag is set and saved, the design events in order, and silence with the sound off.
#include <gtest/gtest.h>

#include "e2e/ShellRun.hpp"
#include "platform/AudioSource.hpp"
#include "platform/DataFolder.hpp"
#include "platform/GameObject.hpp"

namespace MirvoEditor {
namespace {

// Plays the cut-scenes from a chosen stored state and compares the outcome with what that state
// calls for. Watched builds the state: its flags decide whether a viewing counts as the first or a
// repeat, with progress fixed at 1. A test then starts the scene, runs a play script, and checks
// some of the events sent, the scenes reached and the flags written to the save. Two tests loop
// over several runs and give each pass its own Engine; the others use the fixture's.
Stored Watched(bool opening, bool st30Opening = false, bool st30Ending = false, int clear = -1) {
    Stored s;
    s.progress = 1;
    s.openingWatched = opening;
    s.st30OpeningWatched = st30Opening;
    s.st30EndingWatched = st30Ending;
    s.clear = clear;
    return s;
}

class CutSceneTest : public ShellRun {
protected:
    // Keeps the design events that begin with "CommonEvent:" and cuts those 12 characters off, so
    // "CommonEvent:Ending_Start" is compared as "Ending_Start". Other design events are dropped
    // and the order is kept.
    std::vector<std::string> CutSceneEvents() const {
        std::vector<std::string> names;
        for (const std::string& name : Events("design"))
            if (name.rfind("CommonEvent:", 0) == 0) names.push_back(name.substr(12));
        return names;
    }
    // The raw text on disk, so a test can tell that a flag was written out and not just set in
    // memory. An unreadable file gives an empty text, which fails the searches for a flag instead
    // of stopping the test.
    std::string SaveFile() { return ReadFile(folder.path() / "SaveData").value_or(""); }
};

TEST_F(CutSceneTest, FirstOpeningCanBeSkippedAtOnceIntoTheFirstLevel) {
    Start("Work2Opening", Watched(false));
    EXPECT_EQ(Play("cutscene_opening_first_skip.play"), "");
    EXPECT_EQ(LevelManager::LevelNumber(), 0);
    EXPECT_TRUE(CutSceneEvents().empty()) << "a skipped opening was not watched";
    EXPECT_FALSE(Save().IsOpeningWatch());
}

TEST_F(CutSceneTest, FirstOpeningWatchedToItsEndIsMarkedAndContinuesByItself) {
    Start("Work2Opening", Watched(false));
    EXPECT_EQ(Play("cutscene_opening_first_watch.play"), "");
    EXPECT_EQ(LevelManager::LevelNumber(), 0);
    EXPECT_EQ(CutSceneEvents(), (std::vector<std::string>{"OpeningViewFinish"}));
    EXPECT_NE(SaveFile().find(R"("_isOpeningWatch":true)"), std::string::npos);
}

TEST_F(CutSceneTest, ADevelopmentBuildWithTrackingOffSendsNoCutSceneEvents) {
    SDKManagement::SDKManager::isTrackingOption() = false;
    Start("Work2Opening", Watched(false));
    SDKManagement::SDKManager::isDevelopmentBuild() = true;  // as --dev sets it
    EXPECT_EQ(Play("cutscene_opening_to_level.play"), "");
    EXPECT_TRUE(CutSceneEvents().empty());
    EXPECT_TRUE(Save().IsOpeningWatch()) << "watched all the same";
    // The checks above are EXPECTs, so a failed one still reaches these two lines; an ASSERT would
    // return first and leave the static flags changed for later tests in the process.
    SDKManagement::SDKManager::isDevelopmentBuild() = false;
    SDKManagement::SDKManager::isTrackingOption() = true;
}

TEST_F(CutSceneTest, SecondOpeningLeadsToTheStageSelectAtItsEndOrOnSkip) {
    for (const char* play : {"cutscene_opening_again_watch.play", "cutscene_opening_again_skip.play"}) {
        SCOPED_TRACE(play);
        NextRun next;
        Engine local;
        // The temporary stream closes at the end of this statement, so the save is complete on
        // disk before the hooks and the scene can read it.
        std::ofstream(folder.path() / "SaveData") << SaveRecord(Watched(true));
        AppOptions options;
        options.headless = true;
        options.scene = "Work2Opening";
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow(options.scene));
        EXPECT_EQ(RunPlay(local, play, "", 1500), "");
        EXPECT_TRUE(CutSceneEvents().empty());
    }
}

TEST_F(CutSceneTest, FirstStageThirtyOpeningOffersItsButtonOnlyAtTheEnd) {
    // Set before the start, so the check after the play shows that the cut-scene leaves the chosen
    // level alone.
    LevelManager::LevelNumber() = 2;
    Start("St30Opening", Watched(true));
    EXPECT_EQ(Play("cutscene_st30_opening_first.play"), "");
    EXPECT_EQ(LevelManager::LevelNumber(), 2) << "the level chosen before the cut-scene";
    EXPECT_NE(SaveFile().find(R"("_isSt30OpeningWatch":true)"), std::string::npos);
}

TEST_F(CutSceneTest, WatchedStageThirtyOpeningCanBeSkippedAtOnce) {
    LevelManager::LevelNumber() = 2;
    // The second flag, st30Opening, is what separates this state from the first viewing in the
    // test above.
    Start("St30Opening", Watched(true, true));
    EXPECT_EQ(Play("cutscene_st30_opening_skip.play"), "");
}

// One row: the stored `clear` and the scene it should lead to. `work1` marks a destination that
// the engine may not have, in which case the request for it is checked instead of a loaded scene.
struct EndingCase {
    const char* name;
    int clear;
    const char* reached;
    bool work1;
};
// Lets GoogleTest print a row by its name rather than as raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class FirstEndingTest : public CutSceneTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(FirstEndingTest, SendsEveryPartsEventInOrderThenLeadsToWork1) {
    const EndingCase& c = GetParam();
    // Made before Start, because the root has to be in front before the game data is first read,
    // and kept until the test ends, because its destructor deletes the folder.
    const ShippedFileRoot data("gamedata.json", [](nlohmann::json& d) { d["androidReviewURL"] = "https://store.test/slip-away"; });
    Start("St30Ending", Watched(true, true, false, c.clear));
    EXPECT_EQ(Play("cutscene_st30_ending_first.play"), "");
    std::vector<std::string> expected{"Ending_Start",    "Ending_Anim1End", "Ending_Anim2End",
                                      "Ending_Anim3End", "Ending_Anim4End", "Ending_TapNext"};
    // Only the row with clear 0 reaches "Opening", so it expects seven events; the rows with 23
    // and 24 expect six.
    if (std::string(c.reached) == "Opening") expected.push_back("PreOpening_Start");  // offered for the first time
    EXPECT_EQ(CutSceneEvents(), expected);
    EXPECT_NE(SaveFile().find(R"("_isSt30EndingWatch":true)"), std::string::npos);
    const auto urls = TraceLines("url");
    // An ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["url"], "https://store.test/slip-away");
    if (c.work1 && !engine.HasScene(c.reached)) EXPECT_EQ(MissingScenesAsked(), (std::vector<std::string>{c.reached}));
    else EXPECT_EQ(Scenes().back(), c.reached);
}

// The rows sit on both sides of a boundary: clear 23 leads on to Stage24, while 24 leads to the
// work select.
INSTANTIATE_TEST_SUITE_P(Clears, FirstEndingTest,
                         ::testing::Values(EndingCase{"NeverPlayedWork1", 0, "Opening", true},
                                           EndingCase{"Work1UnderWay", 23, "Stage24", false},
                                           EndingCase{"Work1Done", 24, "StageSelectSelectScene", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the game's store page (as shipped) the closing card only thanks the player: it asks for no
// review and offers no button that goes nowhere; the ending goes on as before.
TEST_F(CutSceneTest, StageThirtyEndingWithoutAStorePageAsksForNoReview) {
    // No ShippedFileRoot is made here, so the game data stays as shipped. Clear 24 gives the same
    // destination as the Work1Done row.
    Start("St30Ending", Watched(true, true, false, 24));
    EXPECT_EQ(Play("cutscene_st30_ending_no_store_page.play"), "");
    EXPECT_TRUE(TraceLines("url").empty());
    EXPECT_EQ(Scenes().back(), "StageSelectSelectScene");
}

TEST_F(CutSceneTest, WatchedEndingSkippedOnlyChangesTheScene) {
    // With the third flag set this is a repeat viewing, so even Ending_Start must not be sent.
    Start("St30Ending", Watched(true, true, true, 24));
    EXPECT_EQ(Play("cutscene_st30_ending_skip.play"), "");
    EXPECT_TRUE(CutSceneEvents().empty());
}

TEST_F(CutSceneTest, StageFifteenEndingIsMarkedAtItsEndAndContinuesToTheLevel) {
    LevelManager::LevelNumber() = 1;
    Start("St15Ending", Watched(true));
    EXPECT_EQ(Play("cutscene_st15_ending.play"), "");
    EXPECT_NE(SaveFile().find(R"("_isSt15EndingWatch":true)"), std::string::npos);
    EXPECT_EQ(LevelManager::LevelNumber(), 1);
}

TEST_F(CutSceneTest, WithTheSoundOffEveryCutScenePlaysSilently) {
    for (const char* scene : {"Work2Opening", "St30Opening", "St30Ending", "St15Ending"}) {
        SCOPED_TRACE(scene);
        NextRun next;
        Engine local;
        Stored stored = Watched(true);
        // Watched has no parameter for the sound, so the flag is changed before the record is
        // written.
        stored.soundOn = false;
        std::ofstream(folder.path() / "SaveData") << SaveRecord(stored);
        AppOptions options;
        options.headless = true;
        options.scene = scene;
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow(scene));
        Audio::Get().SetMusicVolume(0.3f);  // even over a base volume left on
        local.Frame(1 / 60.f);
        EXPECT_EQ(local.Find("Director")->GetComponent<AudioSource>()->volume, 0.0f);
        // A track must still be selected, which shows that the silence does not come from music
        // that was never started.
        EXPECT_NE(Audio::Get().currentMusic().find("Sound/BGM_"), std::string::npos);
        EXPECT_EQ(Audio::Get().musicRate(), 0.0f);
    }
}

}  // namespace
}  // namespace MirvoEditor
