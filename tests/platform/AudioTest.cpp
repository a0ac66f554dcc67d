// The music and effect players as the trace sees them, silent and on a real (dummy-driver) device.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Audio.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "platform/WavHeader.hpp"
#include "TraceLines.hpp"

namespace {

using Lines = std::vector<std::string>;

// Runs each case on the silent device (false) and on SDL's dummy driver (true): the trace must not
// depend on whether a device mixes.
class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    // Log output is silenced and the device opened first; recording starts last, so nothing that
    // opening writes gets into the lines a case compares.
    void SetUp() override {
        Log::SetQuiet(true);
        if (GetParam()) {
            // SDL reads this variable when its audio starts, so it has to be set before Open.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            audio.Open(false);
            // Opening may still be under way when Open returns, so the case waits for its outcome.
            // A skip returns from SetUp before recording starts, while TearDown still runs.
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
        // Each event becomes one string, for example "music play Sound/BGM_normal 0.3", so a case
        // can compare the whole sequence, order included, in one go.
        Lines out;
        for (const auto& line : TraceLines("sound")) {
            std::ostringstream s;
            s << line["player"].get<std::string>() << ' ' << line["action"].get<std::string>();
            // Events about a whole player carry no clip: stopping the effects reads "effect stop
            // 1".
            if (line.contains("clip")) s << ' ' << line["clip"].get<std::string>();
            // The stream prints at most six significant digits and no trailing zeros: 1.0 comes
            // out as "1", and a float 0.3 widened to double as "0.3".
            s << ' ' << line["volume"].get<double>();
            out.push_back(s.str());
        }
        return out;
    }
    // Joins level and text, so that a case checks the severity along with the wording.
    static Lines Logs() {
        Lines out;
        for (const auto& line : TraceLines("log")) out.push_back(line["level"].get<std::string>() + ": " + line["text"].get<std::string>());
        return out;
    }

    // Bound when the fixture is built, which is before SetUp uses it.
    Audio& audio = Audio::Get();
};

// Five play and stop calls leave four lines. The repeated PlayMusic adds none, and a replacement
// shows as the new play line without a stop line for the old clip. After StopMusic the same clip
// plays again, so the check for a duplicate looks at what is current, not at what was asked for
// last.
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

// Unlike music, an effect asked for twice is played twice. StopEffects then leaves a single line
// for all three effects, and the music stays current.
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
    // Set before anything plays, so this volume line names no clip; the 0.3 turns up again in the
    // later play line.
    audio.SetMusicVolume(0.3f);
    audio.SetEffectVolume(0.3f);
    audio.PlayMusic("Sound/BGM_normal");
    // One call gives two lines, the music's first and then the effects'; Resume keeps the same
    // order.
    audio.Pause();
    audio.Pause();  // a second pause changes nothing
    EXPECT_TRUE(audio.paused());
    audio.PlayEffect("Sound/set");  // starts paused
    audio.Resume();
    audio.Resume();  // the ad facade ends the pause twice
    EXPECT_FALSE(audio.paused());
    // With music current, the volume line names its clip, unlike the one at the start of the case.
    // A volume of 0 does not stop the music.
    audio.SetMusicVolume(0.0f);
    // Volumes are clamped to the range 0 to 1: 1.5 is traced as 1, and -1 below as 0.
    audio.SetEffectVolume(1.5f);
    audio.SetEffectVolume(-1.0f);
    EXPECT_EQ(Sounds(), (Lines{"music volume 0.3", "effect volume 0.3", "music play Sound/BGM_normal 0.3",
                               "music pause Sound/BGM_normal 0.3", "effect pause 0.3", "effect play Sound/set 0.3",
                               "music resume Sound/BGM_normal 0.3", "effect resume 0.3",
                               "music volume Sound/BGM_normal 0", "effect volume 1", "effect volume 0"}));
    // Sounds() rounds when it prints, so it would show 0.3 even for 0.30000001192. This looks at
    // the raw text, where the closing brace right after 0.3 leaves no room for further digits. The
    // index is 2 because the two volume lines come first.
    const std::string& play = Trace::Recorded()[2];
    EXPECT_NE(play.find(R"("kind":"sound","player":"music","action":"play","clip":"Sound/BGM_normal","volume":0.3})"),
              std::string::npos)
        << play;
}

// Three requests for the same absent clip, two as an effect and one as music, give one error
// between them, so the players share what has been reported. The failed PlayMusic must not stop or
// replace the clip that is already current.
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
    // The object is off while its sources are set up, so playing on awake waits for
    // SetActive(true), when clip and loop are in place.
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    music->clip = "Sound/BGM_typing";
    // Looping is what sends a source to the music player; the second source leaves loop at its
    // default and comes out as an effect.
    music->loop = true;
    auto* effect = object->AddComponent<AudioSource>();
    effect->clip = "Sound/set";
    // Keeps this source quiet on activation, so its one play line comes from the explicit Play
    // below.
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
    // The source's own clip was replaced by BGM_end, so its Stop has nothing of its own left to
    // stop and must leave the current music playing.
    source->Stop();
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_end");
}

TEST_P(AudioTest, MusicAskedForWhileTheDeviceOpensStartsOnceItIsOpen) {
    audio.SetMusicVolume(0.3f);
    // The parameter says whether there is a device, while Open's argument asks for silence, hence
    // the negation.
    audio.Open(!GetParam());  // opening again, as a run does after its first frame
    audio.PlayMusic("Sound/BGM_normal");
    EXPECT_FALSE(audio.musicSounding()) << "the device is taken over only by Poll or WaitForDevice";
    // The result tells whether a device is open, so it is false in the silent run even though
    // nothing went wrong.
    EXPECT_EQ(audio.WaitForDevice(), GetParam());
    EXPECT_EQ(audio.musicSounding(), GetParam());
    EXPECT_EQ(audio.currentMusic(), "Sound/BGM_normal");
    EXPECT_EQ(audio.musicVolume(), 0.3f);
    // The play line is written when the music is asked for. Its later start on the device adds no
    // second one, which keeps both runs' traces alike, and the volume set before the reopening
    // still holds.
    EXPECT_EQ(Sounds(), (Lines{"music volume 0.3", "music play Sound/BGM_normal 0.3"}));
}

// The generated names tell the two runs of each case apart, as in Devices/AudioTest.<case>/Silent.
INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DummyDevice" : "Silent"; });

// A driver that does not exist: the run goes on silent with one error, the players still tracked.
// A RIFF WAVE header: PCM with these channels, rate, block size and bits, and a little sound after it.
std::string Wav(uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits) {
    std::string bytes = "RIFF";
    // Writes the lowest byte first, as RIFF demands: 22050 is 0x5622, so four bytes of it are 22
    // 56 00 00.
    auto put = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // The RIFF size counts what follows this field: 4 for "WAVE", 8 + 16 for the format chunk, 8
    // for the data chunk's head and 64 of samples, 100 in all.
    put(36 + 64, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    // Format tag 1 is plain PCM, whose format chunk is the 16 bytes announced just before.
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, derived from the two fields: 22050 * 2 = 44100. A zero rate or block size
    // makes this zero too.
    put(rate * blockAlign, 4);
    put(blockAlign, 2);
    put(bits, 2);
    bytes += "data";
    put(64, 4);
    return bytes + std::string(64, '\0');
}

// A file whose header the sound library would divide by is refused with the reason, and nothing plays.
TEST(AudioFileTest, AWaveFileWithAnImpossibleHeaderIsRefused) {
    // Each of the first four rows zeroes a single field and keeps the rest usable, so the message
    // can come from that field alone. The cut at 24 bytes keeps the 12-byte RIFF head, the 8-byte
    // chunk head and 4 of the format chunk's 16 bytes.
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;  // empty: it plays
    } cases[] = {
        {"no channels", Wav(0, 22050, 2, 16), "its header gives 0 channels"},
        {"no sample rate", Wav(1, 0, 2, 16), "its header gives a sample rate of 0"},
        {"no block size", Wav(2, 22050, 0, 16), "its header gives a block size of 0"},
        {"no bits", Wav(1, 22050, 2, 0), "its header gives 0 bits a sample"},
        {"format chunk cut short", Wav(1, 22050, 2, 16).substr(0, 24), "its format chunk is cut short"},
        {"a sound", Wav(1, 22050, 2, 16), ""},
    };
    RunState run;
    // The process id keeps runs going on at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("wav-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "wavcheck");
    // Put in front of the other roots, so that "wavcheck/case1" is looked up here first.
    run.resources().AddRootFront(root);
    Log::SetQuiet(true);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Audio::Get();
    audio.Open(false);
    const bool device = audio.WaitForDevice();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clip name for each row, since an error about a clip may be logged just once.
        const std::string clip = "wavcheck/case" + std::to_string(++index);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the next line reads them.
        std::ofstream(root / (clip + ".wav"), std::ios::binary) << c.bytes;
        EXPECT_EQ(WavFileProblem(root / (clip + ".wav")), c.problem);
        // Without a device the header check above still counts; only the part that needs the
        // players is left out.
        if (!device) continue;
        Trace::StartRecording();
        audio.PlayEffect(clip);
        audio.PlayMusic(clip);
        bool refused = false;
        for (const auto& line : TraceLines("log"))
            refused = refused || line["text"].get<std::string>().find(c.problem) != std::string::npos;
        EXPECT_EQ(refused, *c.problem != '\0');
        Trace::StopRecording();
    }
    audio.Close();
    unsetenv("SDL_AUDIODRIVER");
    Log::SetQuiet(false);
    std::filesystem::remove_all(root);
}

TEST(AudioDeviceTest, ADeviceThatCannotOpenLeavesTheRunSilent) {
    Log::SetQuiet(true);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Recording starts before Open, unlike in the fixture, because the error from opening is what
    // this case counts.
    Trace::StartRecording();
    Audio& audio = Audio::Get();
    audio.Open(false);
    // Asked for while the outcome is still open: the clip stays current after the failure although
    // nothing sounds.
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

// The sound library and its codecs are mapped only once a device opens: a run on a machine without one
// never loads them. (Each test runs in a process of its own, so nothing before this one loaded it.)
TEST(AudioDeviceTest, TheSoundLibraryLoadsOnlyOnceADeviceOpens) {
    // RTLD_NOLOAD returns a handle only if the library is already mapped, so asking does not load
    // it.
    const auto libraryLoaded = [] { return dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    // The rest means nothing if the library is there from the start, so this stops the case.
    ASSERT_FALSE(libraryLoaded());
    Log::SetQuiet(true);
    Audio& audio = Audio::Get();
    setenv("SDL_AUDIODRIVER", "disk", 1);  // SDL starts its audio, but the device's file cannot be written
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw", 1);
    audio.Open(false);
    EXPECT_FALSE(audio.WaitForDevice());
    EXPECT_FALSE(libraryLoaded());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A failed opening is not final: the same player can be opened again and takes the driver now
    // named in the environment.
    audio.Open(false);
    if (audio.WaitForDevice()) {
        EXPECT_TRUE(libraryLoaded());
        audio.PlayMusic("Sound/BGM_normal");
        EXPECT_TRUE(audio.musicSounding());
    }
    audio.Close();
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    Log::SetQuiet(false);
}

}  // namespace
