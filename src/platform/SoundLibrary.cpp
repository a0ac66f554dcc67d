// Loading the sound library once a sound device is known to open.
#include "platform/SoundLibrary.hpp"

#ifdef __EMSCRIPTEN__

// The page links the library in, and its audio starts at the player's first touch: there is nothing to load
// and no device to try first.
const SoundLibrary* SoundLibrary::ForOpenableDevice(std::string*) {
    static const SoundLibrary library{Mix_Init, Mix_Quit, Mix_OpenAudio, Mix_CloseAudio, Mix_AllocateChannels,
                                      Mix_LoadWAV, Mix_LoadMUS, Mix_FreeChunk, Mix_FreeMusic, Mix_PlayChannel,
                                      Mix_PlayMusic, Mix_Playing, Mix_PlayingMusic, Mix_HaltChannel, Mix_HaltMusic,
                                      Mix_Pause, Mix_PauseMusic, Mix_Resume, Mix_ResumeMusic, Mix_Volume,
                                      Mix_VolumeMusic};
    return &library;
}

#else

#include <SDL.h>

#include <mutex>

#include "platform/LoadedLibrary.hpp"

namespace {

// Whether SDL opens its default output device in the format the mixer asks for.
bool DeviceOpens(std::string* error) {
    SDL_AudioSpec wanted{};
    wanted.freq = MIX_DEFAULT_FREQUENCY;
    wanted.format = MIX_DEFAULT_FORMAT;
    wanted.channels = 2;
    wanted.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) {
        *error = SDL_GetError();
        return false;
    }
    SDL_CloseAudioDevice(device);
    return true;
}

// The reason the library cannot be loaded; empty once it is.
std::string Load(SoundLibrary& library) {
    LoadedLibrary mixer("libSDL2_mixer-2.0.so.0", "SDL_mixer", "libsdl2-mixer-2.0-0");
    mixer.Take(library.Init, "Mix_Init");
    mixer.Take(library.Quit, "Mix_Quit");
    mixer.Take(library.OpenAudio, "Mix_OpenAudio");
    mixer.Take(library.CloseAudio, "Mix_CloseAudio");
    mixer.Take(library.AllocateChannels, "Mix_AllocateChannels");
    mixer.Take(library.LoadWAV, "Mix_LoadWAV");
    mixer.Take(library.LoadMUS, "Mix_LoadMUS");
    mixer.Take(library.FreeChunk, "Mix_FreeChunk");
    mixer.Take(library.FreeMusic, "Mix_FreeMusic");
    mixer.Take(library.PlayChannel, "Mix_PlayChannel");
    mixer.Take(library.PlayMusic, "Mix_PlayMusic");
    mixer.Take(library.Playing, "Mix_Playing");
    mixer.Take(library.PlayingMusic, "Mix_PlayingMusic");
    mixer.Take(library.HaltChannel, "Mix_HaltChannel");
    mixer.Take(library.HaltMusic, "Mix_HaltMusic");
    mixer.Take(library.Pause, "Mix_Pause");
    mixer.Take(library.PauseMusic, "Mix_PauseMusic");
    mixer.Take(library.Resume, "Mix_Resume");
    mixer.Take(library.ResumeMusic, "Mix_ResumeMusic");
    mixer.Take(library.Volume, "Mix_Volume");
    mixer.Take(library.VolumeMusic, "Mix_VolumeMusic");
    return mixer.error();
}

}  // namespace

const SoundLibrary* SoundLibrary::ForOpenableDevice(std::string* error) {
    static SoundLibrary library;
    static std::string problem;
    static std::once_flag once;
    if (!DeviceOpens(error)) return nullptr;
    std::call_once(once, [] { problem = Load(library); });
    if (!problem.empty()) {
        *error = problem;
        return nullptr;
    }
    return &library;
}

#endif
