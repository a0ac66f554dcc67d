// soundsynth RECIPE OUTPUT.wav: synthesises one sound recipe into a WAV file, levelled for the game's mix.
#include "soundsynth/Loudness.hpp"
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
        const SoundRecipe recipe = LoadSoundRecipe(argv[1]);
        WriteWav(argv[2], LevelForMix(Synthesise(recipe), recipe.loop), kSampleRate);
    } catch (const std::exception& error) {
        std::cerr << "soundsynth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
