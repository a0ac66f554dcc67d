// A sound recipe: the parsed form of the text files under assets/sound/ that soundsynth turns into WAVs.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in 0..1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.05;
};

// One sounding event of a voice: a note, a chord or a noise burst, with the voice settings in force when it was
// written. Times are in beats.
struct Note {
    double start = 0;
    double length = 1;
    std::vector<double> frequencies;  // Hz; empty for a white-noise burst
    Wave wave = Wave::Sine;
    Envelope envelope;
    double volume = 1;
    double slide = 0;  // semitones reached at the end of the note's length
    int line = 0;      // recipe line the note was written on
};

struct SoundRecipe {
    std::string file;  // as named in errors
    double tempo = 60;  // beats per minute; at 60 a beat is a second
    std::optional<double> length;  // beats; absent: up to the last note (and its release, unless looping)
    bool loop = false;  // music: the end wraps into the start
    double volume = 1;  // master volume
    std::vector<Note> notes;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    // Total length of the sound in seconds.
    double LengthSeconds() const;
};

// Longest sound a recipe may make, so a typo cannot write a huge file.
inline constexpr double kMaxSoundSeconds = 60;

// Parses a recipe; throws ToolError naming `file` and the line for anything it cannot take.
SoundRecipe ParseSoundRecipe(std::istream& in, const std::string& file);
SoundRecipe LoadSoundRecipe(const std::filesystem::path& path);
