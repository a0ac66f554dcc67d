// The music and effect players over SDL_mixer, or over no device at all (headless runs and tests).
#include "platform/Audio.hpp"

#include "platform/RunState.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/SoundLibrary.hpp"
#include "platform/SoundLibraryMessages.hpp"
#include "platform/Trace.hpp"
#include "platform/WavHeader.hpp"
#include "platform/Worker.hpp"

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

float Clamp01(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN → 0

int MixVolume(float v) { return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }

// Volumes go to the trace as written (0.3, not 0.30000001).
double TraceVolume(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

void TraceSound(const char* player, const char* action, std::string_view clip, float volume) {
    if (clip.empty())
        Trace::Emit("sound", {{"player", player}, {"action", action}, {"volume", TraceVolume(volume)}});
    else
        Trace::Emit("sound", {{"player", player}, {"action", action}, {"clip", clip}, {"volume", TraceVolume(volume)}});
}

}  // namespace

// The open device: the sound library, loaded clips and the mixing channels' volume rates. Ending it stops
// every sound and frees the clips; the device itself closes through Closing.
struct Audio::Mixer {
    explicit Mixer(const SoundLibrary& library) : mix(library) {}
    const SoundLibrary& mix;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::map<std::string, Mix_Music*, std::less<>> tracks;
    std::vector<float> channelRates;

    static std::unique_ptr<Mixer> Open(std::string* error) {
        if (!Log::verbose()) HushSoundLibraryMessages();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = SDL_GetError();
            return nullptr;
        }
        const SoundLibrary* mix = SoundLibrary::ForOpenableDevice(error);
        if (!mix) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        mix->Init(MIX_INIT_OGG);  // without it .ogg clips fail to load, each logged
        if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            *error = SDL_GetError();
            mix->Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        std::unique_ptr<Mixer> mixer(new Mixer(*mix));
        mixer->channelRates.assign(mix->AllocateChannels(kFirstChannels), 1.0f);
        return mixer;
    }

    ~Mixer() {
        mix.HaltChannel(-1);
        mix.HaltMusic();
        for (auto& [clip, chunk] : chunks) mix.FreeChunk(chunk);
        for (auto& [clip, track] : tracks) mix.FreeMusic(track);
    }

    // Loads a clip once; a file the mixer cannot read is logged once and stays null.
    template <class T, class LoadFn>
    static T* Load(std::map<std::string, T*, std::less<>>& cache, std::string_view clip, const std::string& file, LoadFn load) {
        if (auto it = cache.find(clip); it != cache.end()) return it->second;
        const std::string problem = WavFileProblem(file);
        T* loaded = problem.empty() ? load(file.c_str()) : nullptr;
        if (!loaded) Log::Error("cannot play sound file " + file + ": " + (problem.empty() ? SDL_GetError() : problem));
        cache.emplace(std::string(clip), loaded);
        return loaded;
    }

    bool PlayMusic(std::string_view clip, const std::string& file, float volume, bool paused) {
        Mix_Music* track = Load(tracks, clip, file, mix.LoadMUS);
        if (!track) return false;
        // Started paused at volume 0, so not one buffer sounds before the pause.
        mix.VolumeMusic(paused ? 0 : MixVolume(volume));
        if (mix.PlayMusic(track, -1) != 0) {
            Log::Error("cannot play sound file " + file + ": " + SDL_GetError());
            return false;
        }
        if (paused) mix.PauseMusic();
        mix.VolumeMusic(MixVolume(volume));
        return true;
    }

    bool PlayEffect(std::string_view clip, const std::string& file, float rate, float base, bool paused) {
        Mix_Chunk* chunk = Load(chunks, clip, file, mix.LoadWAV);
        if (!chunk) return false;
        const int channel = FreeChannel();
        if (channel < 0) {
            Log::Error("no free channel for sound \"" + std::string(clip) + "\"");
            return false;
        }
        channelRates[channel] = rate;
        mix.Volume(channel, paused ? 0 : MixVolume(base * rate));
        if (mix.PlayChannel(channel, chunk, 0) < 0) {
            Log::Error("cannot play sound file " + file + ": " + SDL_GetError());
            return false;
        }
        if (paused) mix.Pause(channel);
        mix.Volume(channel, MixVolume(base * rate));
        return true;
    }

    // A channel that plays nothing, allocating more while the mix is full.
    int FreeChannel() {
        for (;;) {
            const int count = static_cast<int>(channelRates.size());
            for (int c = 0; c < count; ++c)
                if (!mix.Playing(c)) return c;
            if (count >= kMostChannels) return -1;
            channelRates.resize(mix.AllocateChannels(count * 2), 1.0f);
        }
    }

    void SetEffectVolume(float base) {
        for (size_t c = 0; c < channelRates.size(); ++c) mix.Volume(static_cast<int>(c), MixVolume(base * channelRates[c]));
    }
};

// The device being opened on its own thread: opening it, or failing to and shutting SDL's audio down
// again, can take a tenth of a second that start-up does not wait for.
struct Audio::Opening {
    std::atomic<bool> done{false};
    std::unique_ptr<Mixer> mixer;  // written by the thread before `done`
    std::string error;
    Worker worker;                 // last: it starts once the fields above exist

    Opening() : worker([this] {
        mixer = Mixer::Open(&error);
        done = true;
    }) {}
};

// Closing the device waits for SDL's audio thread to play out its buffers: that runs on its own thread
// while the game goes on or winds down. SDL has one device per process, so the closing outlives the run
// that closed it: the next opening, in any run, waits for it and shuts SDL's audio down. Nothing else
// waits for it: at the program's end a device still closing is left to the system.
struct Audio::Closing {
    explicit Closing(const SoundLibrary& library) : mix(library) {}
    const SoundLibrary& mix;
    Worker worker{[this] { mix.CloseAudio(); }};
    void Finish() {
        worker.Join();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::unique_ptr<Audio::Closing>& Audio::DeviceClosing() {
    // Never destroyed, so the program's end neither waits for the thread nor outlives the holder.
    static auto* closing = new std::unique_ptr<Closing>();
    return *closing;
}

void Audio::FinishClosing() {
    if (auto& closing = DeviceClosing()) {
        closing->Finish();
        closing.reset();
    }
}

Audio& Audio::Get() { return RunState::Current().audio(); }

Audio::Audio() = default;
Audio::~Audio() { CloseDevice(); }

void Audio::Open(bool silent) {
    CloseDevice();
    FinishClosing();
    if (!silent) opening_ = std::make_unique<Opening>();
}

void Audio::Poll() {
    if (opening_ && opening_->done) TakeOpenedDevice();
}

bool Audio::WaitForDevice() {
    if (opening_) TakeOpenedDevice();
    return mixer_ != nullptr;
}

void Audio::TakeOpenedDevice() {
    opening_->worker.Join();
    mixer_ = std::move(opening_->mixer);
    const std::string error = opening_->error;
    opening_.reset();
    if (!mixer_) {
        Log::Error("no sound device (" + error + "); the game goes on silent");
        return;
    }
    if (music_.empty()) return;
    if (const std::string* file = File(music_)) mixer_->PlayMusic(music_, *file, musicVolume_ * musicRate_, paused_);
}

bool Audio::musicSounding() const { return mixer_ && mixer_->mix.PlayingMusic(); }

void Audio::CloseDevice() {
    if (opening_) {
        opening_->worker.Join();
        mixer_ = std::move(opening_->mixer);
        opening_.reset();
    }
    if (!mixer_) return;
    const SoundLibrary& mix = mixer_->mix;
    mixer_.reset();
    FinishClosing();
    DeviceClosing() = std::make_unique<Closing>(mix);
}

void Audio::Close() {
    CloseDevice();
    known_.clear();
    music_.clear();
    musicRate_ = 1.0f;
    musicVolume_ = 1.0f;
    effectVolume_ = 1.0f;
    paused_ = false;
}

const std::string* Audio::File(std::string_view clip) {
    auto it = known_.find(clip);
    if (it == known_.end()) {
        auto file = Resources::Get().Find(clip, ResourceKind::Sound);
        if (!file) Log::Error("no sound \"" + std::string(clip) + "\" in any resource root");
        it = known_.emplace(std::string(clip), file ? file->string() : std::string()).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

void Audio::PlayMusic(std::string_view clip, float rate) {
    if (clip.empty() || clip == music_) return;
    const std::string* file = File(clip);
    if (!file) return;
    if (mixer_ && !mixer_->PlayMusic(clip, *file, musicVolume_ * rate, paused_)) return;
    music_ = std::string(clip);
    musicRate_ = rate;
    TraceSound("music", "play", music_, musicVolume_);
    NoteStarted(music_);
}

void Audio::StopMusic() {
    if (mixer_) mixer_->mix.HaltMusic();
    TraceSound("music", "stop", music_, musicVolume_);
    music_.clear();
}

void Audio::PlayEffect(std::string_view clip, float rate) {
    if (clip.empty()) return;
    const std::string* file = File(clip);
    if (!file) return;
    if (mixer_ && !mixer_->PlayEffect(clip, *file, rate, effectVolume_, paused_)) return;
    TraceSound("effect", "play", clip, effectVolume_);
    NoteStarted(clip);
}

void Audio::NoteStarted(std::string_view clip) {
    if (started_.size() == kStartedKept) started_.pop_front();
    started_.push_back({++startedCount_, std::string(clip)});
}

void Audio::StopEffects() {
    if (mixer_) mixer_->mix.HaltChannel(-1);
    TraceSound("effect", "stop", {}, effectVolume_);
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
    if (mixer_) mixer_->mix.VolumeMusic(MixVolume(musicVolume_ * musicRate_));
    TraceSound("music", "volume", music_, musicVolume_);
}

void Audio::SetEffectVolume(float volume) {
    effectVolume_ = Clamp01(volume);
    if (mixer_) mixer_->SetEffectVolume(effectVolume_);
    TraceSound("effect", "volume", {}, effectVolume_);
}

void Audio::Pause() {
    if (paused_) return;
    paused_ = true;
    if (mixer_) {
        mixer_->mix.PauseMusic();
        mixer_->mix.Pause(-1);
    }
    TraceSound("music", "pause", music_, musicVolume_);
    TraceSound("effect", "pause", {}, effectVolume_);
}

void Audio::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (mixer_) {
        mixer_->mix.ResumeMusic();
        mixer_->mix.Resume(-1);
    }
    TraceSound("music", "resume", music_, musicVolume_);
    TraceSound("effect", "resume", {}, effectVolume_);
}
