// The music and effect players as the trace sees them, silent and on a real (dummy-driver) device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Audio.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Trace.hpp"
#include "TraceLines.hpp"

namespace {

using Lines = std::vector<std::string>;

// Runs each case on the silent device (false) and on SDL's dummy driver (true): the trace must not
// depend on whether a device mixes.
class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        if (GetParam()) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            audio.Open(false);
            if (!audio.WaitForDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
        } else {
            audio.Open(true);
        }
        Trace::StartRecording();
    }
    void TearDown() override {
        audio.Close();
        Trace::StopRecording();
        Log::SetQuiet(false);
    }

    // Sound lines in short form: "player action [clip] volume".
    static Lines Sounds() {
        Lines out;
        for (const auto& line : TraceLines("sound")) {
            std::ostringstream s;
            s << line["player"].get<std::string>() << ' ' << line["action"].get<std::string>();
            if (line.contains("clip")) s << ' ' << line["clip"].get<std::string>();
            s << ' ' << line["volume"].get<double>();
            out.push_back(s.str());
        }
        return out;
    }
    static Lines Logs() {
        Lines out;
        for (const auto& line : TraceLines("log")) out.push_back(line["level"].get<std::string>() + ": " + line["text"].get<std::string>());
        return out;
    }

    Audio& audio = Audio::Get();
};

TEST_P(AudioTest, MusicReplacesAndNeverDuplicatesTheSameClip) {
    audio.PlayMusic("Sound/BGM_normal");
    audio.PlayMusic("Sound/BGM_normal");
    audio.PlayMusic("Sound/BGM_end");
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_end");
    audio.StopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
    audio.PlayMusic("Sound/BGM_end");
    EXPECT_EQ(Sounds(), (Lines{"music play Sound/BGM_normal 1", "music play Sound/BGM_end 1",
                               "music stop Sound/BGM_end 1", "music play Sound/BGM_end 1"}));
}

TEST_P(AudioTest, EffectsPlayTogetherWithoutTouchingTheMusic) {
    audio.PlayMusic("Sound/BGM_normal");
    audio.PlayEffect("Sound/set");
    audio.PlayEffect("Sound/s_OK");
    audio.PlayEffect("Sound/set");
    audio.StopEffects();
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_normal");
    EXPECT_EQ(Sounds(), (Lines{"music play Sound/BGM_normal 1", "effect play Sound/set 1", "effect play Sound/s_OK 1",
                               "effect play Sound/set 1", "effect stop 1"}));
}

TEST_P(AudioTest, BaseVolumesAndPauseAreTracedInOrder) {
    audio.SetMusicVolume(0.3f);
    audio.SetEffectVolume(0.3f);
    audio.PlayMusic("Sound/BGM_normal");
    audio.Pause();
    audio.Pause();  // a second pause changes nothing
    EXPECT_TRUE(audio.paused());
    audio.PlayEffect("Sound/set");  // starts paused
    audio.Resume();
    audio.Resume();  // the ad facade ends the pause twice
    EXPECT_FALSE(audio.paused());
    audio.SetMusicVolume(0.0f);
    audio.SetEffectVolume(1.5f);
    audio.SetEffectVolume(-1.0f);
    EXPECT_EQ(Sounds(), (Lines{"music volume 0.3", "effect volume 0.3", "music play Sound/BGM_normal 0.3",
                               "music pause Sound/BGM_normal 0.3", "effect pause 0.3", "effect play Sound/set 0.3",
                               "music resume Sound/BGM_normal 0.3", "effect resume 0.3",
                               "music volume Sound/BGM_normal 0", "effect volume 1", "effect volume 0"}));
    const std::string& play = Trace::Recorded()[2];
    EXPECT_NE(play.find(R"("kind":"sound","player":"music","action":"play","clip":"Sound/BGM_normal","volume":0.3})"),
              std::string::npos)
        << play;
}

TEST_P(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    audio.PlayMusic("Sound/BGM_normal");
    audio.PlayEffect("Sound/nothing_here");
    audio.PlayEffect("Sound/nothing_here");
    audio.PlayMusic("Sound/nothing_here");
    audio.PlayEffect("");  // a source without a clip is quiet, not an error
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_normal") << "the music goes on";
    EXPECT_EQ(Logs(), (Lines{"error: no sound \"Sound/nothing_here\" in any resource root"}));
    EXPECT_EQ(Sounds(), (Lines{"music play Sound/BGM_normal 1"}));
}

TEST_P(AudioTest, AudioSourcePlaysOnAwakeThroughTheRightPlayer) {
    Engine engine;
    GameObject* object = engine.CreateObject("speaker");
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    music->clip = "Sound/BGM_typing";
    music->loop = true;
    auto* effect = object->AddComponent<AudioSource>();
    effect->clip = "Sound/set";
    effect->playOnAwake = false;
    object->SetActive(true);
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_typing");
    effect->Play();
    effect->Stop();
    music->Stop();
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(Sounds(), (Lines{"music play Sound/BGM_typing 1", "effect play Sound/set 1", "effect stop 1",
                               "music stop Sound/BGM_typing 1"}));
}

TEST_P(AudioTest, LoopingSourceLeavesOtherMusicAlone) {
    Engine engine;
    auto* source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = "Sound/BGM_typing";
    source->loop = true;
    source->Play();
    audio.PlayMusic("Sound/BGM_end");
    source->Stop();
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_end");
}

TEST_P(AudioTest, MusicAskedForWhileTheDeviceOpensStartsOnceItIsOpen) {
    audio.SetMusicVolume(0.3f);
    audio.Open(!GetParam());  // opening again, as a run does after its first frame
    audio.PlayMusic("Sound/BGM_normal");
    EXPECT_FALSE(audio.musicSounding()) << "the device is taken over only by Poll or WaitForDevice";
    EXPECT_EQ(audio.WaitForDevice(), GetParam());
    EXPECT_EQ(audio.musicSounding(), GetParam());
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_normal");
    EXPECT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_EQ(Sounds(), (Lines{"music volume 0.3", "music play Sound/BGM_normal 0.3"}));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DummyDevice" : "Silent"; });

// A driver that does not exist: the run goes on silent with one error, the players still tracked.
TEST(AudioDeviceTest, ADeviceThatCannotOpenLeavesTheRunSilent) {
    Log::SetQuiet(true);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Trace::StartRecording();
    Audio& audio = Audio::Get();
    audio.Open(false);
    audio.PlayMusic("Sound/BGM_normal");
    EXPECT_FALSE(audio.WaitForDevice());
    EXPECT_FALSE(audio.musicSounding());
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_normal");
    EXPECT_EQ(TraceCount("no sound device"), 1);
    audio.Close();
    Trace::StopRecording();
    unsetenv("SDL_AUDIODRIVER");
    Log::SetQuiet(false);
}

}  // namespace
