// The sound library (SDL_mixer) as a table of its functions. On the desktop it is loaded at run time, and
// only once SDL has opened a sound device: a run without one (no sound card, headless, a test) never maps
// the library and the codecs it depends on. The browser build links it in.
#pragma once
#include <string>

#include <SDL_mixer.h>

struct SoundLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;

    // With SDL's audio started: the library once a device of SDL's default kind opens (tried and closed
    // again here), loading it the first time; null with the reason otherwise. Never unloaded: a device
    // still closing on its own thread goes on using it. The browser build's, at once.
    static const SoundLibrary* ForOpenableDevice(std::string* error);
};
