// soundsynth RECIPE OUTPUT.wav: synthesises one sound recipe into a WAV file.
#include "soundsynth/SoundRecipe.hpp"
#include "soundsynth/Synth.hpp"
#include "soundsynth/Wav.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundsynth RECIPE OUTPUT.wav\n";
        return 2;
    }
    try {
        WriteWav(argv[2], Synthesise(LoadSoundRecipe(argv[1])), kSampleRate);
    } catch (const std::exception& error) {
        std::cerr << "soundsynth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
