// The Work 1 sound front: one instance for the whole run, tracks by name without duplicates, effects
// silenced by `pause` while music changes still happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameRunState.hpp"
#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Trace.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "work1/AudioManager.hpp"
#include "TraceLines.hpp"

namespace {

// Drives the sound front through a live engine and judges it by the recorded trace and the audio's
// current music. SetUp registers the component types before a scene is loaded, opens the audio and
// then starts recording; TearDown undoes those two in reverse order. One test loads a scene twice
// and compares instances, the other builds the component by hand and counts trace lines, so a
// count that stays the same shows that a call played nothing.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Audio::Get().Open(true);
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        Audio::Get().Close();
    }
    GameRunState run;  // a fresh run: clock, device, settings, every run-wide value
    // Declared after `run`, so it is destroyed first, while the run-wide values still exist.
    Engine engine;
};

TEST_F(AudioManagerTest, TheFirstInstanceSurvivesSceneLoadsAndLaterCopiesGo) {
    Log::SetQuiet(true);
    ASSERT_TRUE(engine.LoadSceneNow("Stage16"));
    AudioManager* first = AudioManager::instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("Stage16"));
    Log::SetQuiet(false);
    EXPECT_EQ(AudioManager::instance(), first);
    EXPECT_FALSE(first->destroyed());
    // The instance pointer would not reveal a second live copy, so the roots are counted too,
    // leaving out those already marked destroyed.
    int objects = 0;
    for (GameObject* root : engine.roots())
        if (root->name() == "AudioManager" && !root->destroyed()) ++objects;
    EXPECT_EQ(objects, 1);
}

TEST_F(AudioManagerTest, TracksByNameWithoutASecondCopyAndEffectsSilencedByPause) {
    GameObject* object = engine.CreateObject("AudioManager");
    auto* sound = object->AddComponent<AudioManager>();
    sound->BGM = "Sound/BGM_normal";
    sound->BGM_no = "Sound/BGM_no";
    sound->ChangeBGM("normal");
    sound->ChangeBGM("normal");
    sound->ChangeBGM("dance");  // not a track: the music goes on
    // Two requests for `normal` leave one play line: the track already playing is not started
    // again.
    EXPECT_EQ(TraceCount(R"("action":"play","clip":"Sound/BGM_normal")"), 1);
    EXPECT_EQ(Audio::Get().currentMusic(), "Sound/BGM_normal");

    sound->SoundSE("locker");
    EXPECT_EQ(TraceCount(R"("clip":"Sound/locker")"), 1);
    sound->pause = true;
    sound->SoundSE("locker");
    EXPECT_EQ(TraceCount(R"("clip":"Sound/locker")"), 1) << "paused effects stay silent";
    sound->ChangeBGM("no");
    EXPECT_EQ(Audio::Get().currentMusic(), "Sound/BGM_no") << "music changes do not look at pause";
}

}  // namespace
