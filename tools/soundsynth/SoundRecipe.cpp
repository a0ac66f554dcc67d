// Parser of the sound recipe language (described in tools/soundsynth/README.md).
#include "soundsynth/SoundRecipe.hpp"

#include "ToolError.hpp"
#include "ToolFiles.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <sstream>

namespace {

// Turns recipe text into a SoundRecipe, whose notes each carry their start, length and a copy of
// the voice settings in force where they were written. ParseSoundRecipe feeds Parser line by line;
// Line picks the statement by its first word and changes the recipe's own settings, the current
// voice or, through Notes, Token and Pitch, the list of notes. Order counts: a voice setting
// shapes only the notes after it. Finish comes last, makes the checks that need the whole recipe
// and moves the result out, so a Parser serves one recipe.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        if (word.front() == '#') {
            break;  // a comment runs to the end of the line; '#' inside a word is a sharp
        }
        words.push_back(word);
    }
    return words;
}

// Reads one recipe line by line, tracking the voice being written.
class Parser {
public:
    explicit Parser(std::string file) { recipe_.file = std::move(file); }

    void Line(const std::string& text, int line) {
        line_ = line;
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty()) {
            return;
        }
        const std::string& keyword = words.front();
        const std::vector<std::string> args(words.begin() + 1, words.end());
        if (keyword == "tempo") {
            Global(keyword);
            recipe_.tempo = Number(One(keyword, args), "tempo", 1, 1000);
        } else if (keyword == "length") {
            Global(keyword);
            recipe_.length = Number(One(keyword, args), "length", 0, 1e6);
            // Number's range includes its lower end, so 0 has to be refused separately.
            if (*recipe_.length <= 0) {
                Fail("length must be greater than 0");
            }
            // Remembered so that Finish can point at this line if the sound turns out too long.
            lengthLine_ = line;
        } else if (keyword == "loop") {
            Global(keyword);
            if (!args.empty()) {
                Fail("loop takes no value");
            }
            recipe_.loop = true;
        } else if (keyword == "volume") {
            // The one setting allowed in both places: before the first voice it sets the recipe's
            // volume, later the current voice's.
            const double volume = Number(One(keyword, args), "volume", 0, 1);
            (inVoice_ ? voice_.volume : recipe_.volume) = volume;
        } else if (keyword == "voice") {
            if (args.size() > 1) {
                Fail("voice takes at most a name");
            }
            inVoice_ = true;
            // Nothing carries over from the voice before. The cursor returns to beat 0, so voices
            // sound together unless "at" moves them. The name is accepted but not stored.
            voice_ = Voice{};
        } else if (keyword == "wave") {
            InVoice(keyword);
            voice_.wave = WaveNamed(One(keyword, args));
        } else if (keyword == "adsr") {
            InVoice(keyword);
            if (args.size() != 4) {
                Fail("adsr takes four values: attack decay sustain release");
            }
            voice_.envelope = Envelope{Number(args[0], "attack", 0, 10), Number(args[1], "decay", 0, 10),
                                       Number(args[2], "sustain", 0, 1), Number(args[3], "release", 0, 10)};
        } else if (keyword == "slide") {
            InVoice(keyword);
            voice_.slide = Number(One(keyword, args), "slide", -48, 48);
        } else if (keyword == "at") {
            InVoice(keyword);
            // An absolute beat, not a step, so it may also go back and lay notes over earlier
            // ones.
            voice_.cursor = Number(One(keyword, args), "at", 0, 1e6);
        } else if (keyword == "notes") {
            InVoice(keyword);
            Notes(args);
        } else {
            Fail("unknown statement '" + keyword + "'");
        }
    }

    SoundRecipe Finish() {
        // Also guarantees that the max_element below has a note to find, as that branch runs only
        // without a length.
        if (recipe_.notes.empty() && !recipe_.length) {
            throw ToolError(recipe_.file, 0, "the recipe has no notes (a silent sound needs a length)");
        }
        line_ = lengthLine_;
        if (recipe_.length) {
            const auto late = std::find_if(recipe_.notes.begin(), recipe_.notes.end(),
                                           [&](const Note& note) { return note.start >= *recipe_.length; });
            if (late != recipe_.notes.end()) {
                line_ = late->line;
                Fail("note starts at beat " + Format(late->start) + ", after the sound's length of " +
                     Format(*recipe_.length) + " beats");
            }
        } else {
            // With no length line to blame, a sound that is too long is reported at the note
            // ending on the latest beat.
            line_ = std::max_element(recipe_.notes.begin(), recipe_.notes.end(), [](const Note& a, const Note& b) {
                        return a.start + a.length < b.start + b.length;
                    })->line;
        }
        if (recipe_.LengthSeconds() > kMaxSoundSeconds) {
            Fail("the sound would last " + Format(recipe_.LengthSeconds()) + " s; the limit is " +
                 Format(kMaxSoundSeconds) + " s");
        }
        return std::move(recipe_);
    }

private:
    // Settings a voice is written with; each note takes a copy of those in force.
    struct Voice {
        Wave wave = Wave::Sine;
        Envelope envelope;
        double volume = 1;
        double slide = 0;
        double cursor = 0;  // beat where the next note starts
    };

    [[noreturn]] void Fail(const std::string& message) const { throw ToolError(recipe_.file, line_, message); }

    // Stream output keeps messages short: 0.5 prints as "0.5", where std::to_string would give
    // "0.500000".
    static std::string Format(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    // inVoice_ is never cleared, so after the first "voice" these settings are refused for the
    // rest of the recipe.
    void Global(const std::string& keyword) const {
        if (inVoice_) {
            Fail(keyword + " belongs before the first voice");
        }
    }

    void InVoice(const std::string& keyword) const {
        if (!inVoice_) {
            Fail(keyword + " belongs inside a voice (start one with 'voice')");
        }
    }

    const std::string& One(const std::string& keyword, const std::vector<std::string>& args) const {
        if (args.size() != 1) {
            Fail(keyword + " takes one value");
        }
        return args.front();
    }

    // Takes the whole text or fails, so "2x" is refused, as are "inf" and "nan". Both limits are
    // allowed values.
    double Number(const std::string& text, const std::string& field, double min, double max) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            Fail(field + ": '" + text + "' is not a number");
        }
        if (value < min || value > max) {
            Fail(field + ": " + text + " is outside " + Format(min) + " .. " + Format(max));
        }
        return value;
    }

    Wave WaveNamed(const std::string& name) const {
        static const std::pair<const char*, Wave> kWaves[] = {
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
            {"saw", Wave::Saw},   {"noise", Wave::Noise},
        };
        for (const auto& [waveName, wave] : kWaves) {
            if (name == waveName) {
                return wave;
            }
        }
        Fail("unknown wave '" + name + "' (sine, square, triangle, saw or noise)");
    }

    // A pitch like C4, D#5 or Eb3, in Hz (A4 = 440).
    double Pitch(const std::string& text) const {
        static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
        const auto bad = [&] {
            Fail("bad note '" + text + "' (a name like C4, D#5 or Eb3, R for a rest, X for a noise burst)");
        };
        if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
            bad();
        }
        int semitone = kSemitones[text[0] - 'A'];
        std::size_t at = 1;
        if (text[at] == '#' || text[at] == 'b') {
            semitone += text[at] == '#' ? 1 : -1;
            ++at;
        }
        // Exactly one digit must remain. For "C#" `at` is already 2, the text's size, and the size
        // test fails before text[at] is read.
        if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') {
            bad();
        }
        // C4 gives 12 * 5 + 0 = 60, A4 gives 69 and D#5 gives 75. A flat may cross the octave: Cb4
        // is 59, the same as B3.
        const int midi = 12 * (text[at] - '0' + 1) + semitone;
        // Dividing by 12.0 keeps the fraction; C4 is 440 * 2^(-9/12), about 261.63 Hz.
        return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }

    // Takes its tokens by value because a closing "*COUNT" is removed. "C4 E4 *3" adds six notes,
    // as the cursor runs on from pass to pass. A '*' word elsewhere is read as a note and refused.
    void Notes(std::vector<std::string> tokens) {
        int repeat = 1;
        if (!tokens.empty() && tokens.back().front() == '*') {
            const double count = Number(tokens.back().substr(1), "repeat", 1, 1000);
            if (count != std::floor(count)) {
                Fail("repeat: '" + tokens.back() + "' is not a whole count");
            }
            repeat = static_cast<int>(count);
            tokens.pop_back();
        }
        if (tokens.empty()) {
            Fail("notes needs at least one note");
        }
        for (int pass = 0; pass < repeat; ++pass) {
            for (const std::string& token : tokens) {
                Token(token);
            }
        }
    }

    // NAME[:BEATS] where NAME is R, X or pitches joined by '+'.
    void Token(const std::string& token) {
        const std::size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        const double beats = colon == std::string::npos ? 1 : Number(token.substr(colon + 1), "duration", 0, 1e6);
        if (beats <= 0) {
            Fail("duration of '" + token + "' must be greater than 0");
        }
        const double start = voice_.cursor;
        // Moved before the test for a rest, since a rest is nothing but this step. From beat 4,
        // "C4+E4:2" adds one note with two frequencies at beat 4 and leaves the cursor at 6.
        voice_.cursor += beats;
        if (name == "R") {
            return;
        }
        Note note{start, beats, {}, voice_.wave, voice_.envelope, voice_.volume, voice_.slide, line_};
        if (name == "X") {
            // Overrides the voice's wave for this note alone and leaves its frequencies empty.
            note.wave = Wave::Noise;
        } else {
            for (std::size_t from = 0;;) {
                const std::size_t plus = name.find('+', from);
                // For the last pitch `plus` is npos, and substr cuts the huge count down to the
                // end of the name. An empty pitch, as in "C4+", is refused by Pitch.
                note.frequencies.push_back(Pitch(name.substr(from, plus - from)));
                if (plus == std::string::npos) {
                    break;
                }
                from = plus + 1;
            }
        }
        recipe_.notes.push_back(std::move(note));
    }

    SoundRecipe recipe_;
    Voice voice_;
    bool inVoice_ = false;
    int line_ = 0;
    int lengthLine_ = 0;
};

}  // namespace

double SoundRecipe::LengthSeconds() const {
    if (length) {
        return *length * SecondsPerBeat();
    }
    double end = 0;
    for (const Note& note : notes) {
        end = std::max(end, (note.start + note.length) * SecondsPerBeat() + (loop ? 0 : note.envelope.release));
    }
    return end;
}

SoundRecipe ParseSoundRecipe(std::istream& in, const std::string& file) {
    Parser parser(file);
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        // Numbers start at 1 and blank lines count, so errors match the file's own lines.
        parser.Line(text, ++line);
    }
    return parser.Finish();
}

SoundRecipe LoadSoundRecipe(const std::filesystem::path& path) {
    std::istringstream in(ReadWholeFile(path));
    return ParseSoundRecipe(in, path.string());
}
