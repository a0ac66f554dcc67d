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
#include <dlfcn.h>

#include <mutex>
#include <type_traits>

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
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return std::string("cannot load SDL_mixer (the Debian package libsdl2-mixer-2.0-0): ") + (why ? why : "not found");
    }
    std::string missing;
    auto resolve = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && missing.empty()) missing = std::string("SDL_mixer lacks ") + name;
    };
    resolve(library.Init, "Mix_Init");
    resolve(library.Quit, "Mix_Quit");
    resolve(library.OpenAudio, "Mix_OpenAudio");
    resolve(library.CloseAudio, "Mix_CloseAudio");
    resolve(library.AllocateChannels, "Mix_AllocateChannels");
    resolve(library.LoadWAV, "Mix_LoadWAV");
    resolve(library.LoadMUS, "Mix_LoadMUS");
    resolve(library.FreeChunk, "Mix_FreeChunk");
    resolve(library.FreeMusic, "Mix_FreeMusic");
    resolve(library.PlayChannel, "Mix_PlayChannel");
    resolve(library.PlayMusic, "Mix_PlayMusic");
    resolve(library.Playing, "Mix_Playing");
    resolve(library.PlayingMusic, "Mix_PlayingMusic");
    resolve(library.HaltChannel, "Mix_HaltChannel");
    resolve(library.HaltMusic, "Mix_HaltMusic");
    resolve(library.Pause, "Mix_Pause");
    resolve(library.PauseMusic, "Mix_PauseMusic");
    resolve(library.Resume, "Mix_Resume");
    resolve(library.ResumeMusic, "Mix_ResumeMusic");
    resolve(library.Volume, "Mix_Volume");
    resolve(library.VolumeMusic, "Mix_VolumeMusic");
    return missing;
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
