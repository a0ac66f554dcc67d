// Stage 16 played headless to each of its endings by the play scripts beside this file, with the
// progression events and the stored "CLEAR" checked afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/RunScript.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "shell/TempDataFolder.hpp"

namespace {


class Stage16Test : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        Trace::StartRecording();
    }
    // The stage with the simulated ad network filling ("fill") or not ("nofill").
    void Start(const std::string& ads = "fill") {
        AppOptions options;
        options.headless = true;
        options.scene = "Stage16";  // a run that starts at the stage, past the title
        GameOptions game;
        game.ads = ads;
        MakeGameHooks(game).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("Stage16", &errors)) << errors;
    }
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 60 * 60); }
    bool Traced(const std::string& text) const {
        for (const std::string& line : Trace::Recorded())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The progression events sent, as "Status name", in order.
    std::vector<std::string> Progression() const {
        std::vector<std::string> events;
        for (const std::string& line : Trace::Recorded()) {
            if (line.find(R"("service":"progression")") == std::string::npos) continue;
            const auto name = line.find(R"("name":")");
            const auto status = line.find(R"("status":")");
            if (name == std::string::npos || status == std::string::npos) continue;
            const std::string n = line.substr(name + 8, line.find('"', name + 8) - name - 8);
            const std::string s = line.substr(status + 10, line.find('"', status + 10) - status - 10);
            events.push_back(s + " " + n);
        }
        return events;
    }

    RunState run;  // a fresh run: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
};

struct Ending {
    const char* play;
    std::vector<std::string> events;
};

class Stage16EndingTest : public Stage16Test, public ::testing::WithParamInterface<Ending> {};

TEST_P(Stage16EndingTest, PlaysToItsEnding) {
    Start();
    EXPECT_EQ(Play(GetParam().play), "");
    EXPECT_EQ(Progression(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Stage16EndingTest,
    ::testing::Values(Ending{"stage16_clear.play", {"Start pre_stage16", "Complete pre_stage16"}},
                      Ending{"stage16_same_sheep_twice.play", {"Start pre_stage16", "Complete pre_stage16"}},
                      Ending{"stage16_out_locker.play", {"Start pre_stage16", "Fail pre_stage16"}},
                      Ending{"stage16_out_one_sheep.play", {"Start pre_stage16", "Fail pre_stage16"}},
                      // the skip counts as a clear and moves on to the next stage
                      Ending{"stage16_out_boss.play",
                             {"Start pre_stage16", "Fail pre_stage16", "Complete pre_stage16", "Start pre_stage17"}}),
    [](const ::testing::TestParamInfo<Ending>& info) {
        std::string name = info.param.play;
        name = name.substr(8, name.size() - 13);  // "stage16_" … ".play"
        return name;
    });

// A clear below the stored progress shows the panel and stores its keys, but raises nothing and reports
// no completion.
TEST_F(Stage16Test, ClearBelowTheStoredProgressSendsNoCompletion) {
    folder.store().SetInt("CLEAR", 20);
    Start();
    EXPECT_EQ(Play("stage16_same_sheep_twice.play"), "");
    EXPECT_EQ(folder.store().GetInt("CLEAR"), 20);
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start pre_stage16"}));
}

TEST_F(Stage16Test, FirstVideoRevealsTheHintTheNextHintAndAnswerAndRetriesKeepTheCount) {
    Start();
    EXPECT_EQ(Play("stage16_hint.play", "videos"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 1);
    EXPECT_TRUE(Traced(R"("player":"effect","action":"pause")")) << "the stage's sound pauses while a video shows";
    EXPECT_TRUE(Traced(R"("player":"effect","action":"resume")"));
    EXPECT_EQ(Play("stage16_hint.play", "retry"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 1) << "a retry keeps the visit's hint grants";
}

TEST_F(Stage16Test, NoVideoToShowOpensTheErrorPanel) {
    Start("nofill");
    EXPECT_EQ(Play("stage16_hint_unavailable.play"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 0);
}

}  // namespace
