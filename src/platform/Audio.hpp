// The game-wide sound players: a looping music player and an effect player, each with a base volume,
// and a global pause; every change goes to the trace, with or without a sound device.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class Audio {
public:
    static Audio& Get();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Starts opening the sound device on its own thread and returns at once; silent opens none, yet
    // everything is still tracked and traced. Until the device is open the players work as without one,
    // and the music asked for meanwhile starts once it is. A device that cannot open is logged and the run
    // goes on silent. Opening again closes the device first; what the players were asked keeps.
    void Open(bool silent);
    // Takes over the device once the opening thread is done, without waiting (called every frame).
    void Poll();
    // Waits for the opening thread; true when a device is open.
    bool WaitForDevice();
    // Whether the device sounds music now (never without a device).
    bool musicSounding() const;
    // Stops everything at once, frees the clips, and returns to the defaults (volumes 1, no music, not
    // paused). The device closes on its own thread; the next Open or the end of the program waits for that.
    void Close();

    // Music player: plays the clip looping at base volume × rate, replacing the music that plays; the
    // clip that already plays goes on untouched.
    void PlayMusic(std::string_view clip, float rate = 1.0f);
    void StopMusic();
    const std::string& currentMusic() const { return music_; }
    float musicRate() const { return musicRate_; }  // the playing music's rate of the base volume

    // Effect player: plays the clip once at base volume × rate beside whatever plays.
    void PlayEffect(std::string_view clip, float rate = 1.0f);
    void StopEffects();

    // Base volumes, 0…1, applied to what plays now and later.
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }

    // Global pause of both players (around advertisements); sounds started meanwhile wait for Resume.
    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    // The music and effects started this run, numbered from 1 in order (play scripts check them). Only the
    // newest kStartedKept are kept.
    struct Started {
        uint64_t number;
        std::string clip;
    };
    static constexpr size_t kStartedKept = 256;
    const std::deque<Started>& started() const { return started_; }
    uint64_t startedCount() const { return startedCount_; }

private:
    struct Mixer;
    struct Opening;
    struct Closing;

    friend class RunState;  // one per run
    Audio();
    // The opening thread's result becomes the device, starting the music asked for meanwhile.
    void TakeOpenedDevice();
    void CloseDevice();
    // The device's closing, for the whole process; FinishClosing waits for it.
    static std::unique_ptr<Closing>& DeviceClosing();
    static void FinishClosing();
    // The file behind a clip, or null for a missing one (logged once per clip).
    const std::string* File(std::string_view clip);
    void NoteStarted(std::string_view clip);

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Opening> opening_;
    std::map<std::string, std::string, std::less<>> known_;  // clip → file, empty when missing
    std::string music_;
    float musicRate_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectVolume_ = 1.0f;
    bool paused_ = false;
    std::deque<Started> started_;
    uint64_t startedCount_ = 0;
};
