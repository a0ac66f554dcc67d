// The game-wide sound players: a looping music player and an effect player, each with a base volume,
// and a global pause; every change goes to the trace, with or without a sound device.
#pragma once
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

    // Opens the sound device; silent opens none, yet everything is still tracked and traced. A device
    // that cannot open is logged and the run goes on silent (returns false). Opening again closes first.
    bool Open(bool silent);
    // Stops everything, frees the clips and the device, and returns to the defaults (volumes 1, no music,
    // not paused).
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

private:
    struct Mixer;

    friend class RunState;  // one per run
    Audio();
    // The file behind a clip, or null for a missing one (logged once per clip).
    const std::string* File(std::string_view clip);

    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, std::string, std::less<>> known_;  // clip → file, empty when missing
    std::string music_;
    float musicRate_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectVolume_ = 1.0f;
    bool paused_ = false;
};
