// Parser of the look and pose recipes (the language is in tools/castgen/README.md).
#include "castgen/CastRecipe.hpp"

#include "ToolError.hpp"
#include "ToolFiles.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace {

// Turns the text of looks and poses into Look and Pose values, throwing ToolError at the first
// thing it cannot take. Text runs from Each through SplitWords, which drops comments, to a handler
// that picks the statement by its first word; LineParser supplies the shared checks and the line
// number for errors. ParseLook fills its result directly. PoseParser keeps one Pose, a stack of
// open groups and an include depth across the pose and its kits, so a kit's lines act as if they
// stood at the include. Checks of the finished pose and the derived ground point wait until the
// text is read.
bool IsHexColour(const std::string& word) {
    if (word.size() != 4 && word.size() != 7) {
        return false;
    }
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    return word.front() == '#';
}

// An empty word is no name. Dots and slashes are refused too, which matters because a kit's name
// becomes part of a path.
bool IsName(const std::string& word) {
    if (word.empty()) {
        return false;
    }
    for (char c : word) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// Looks at the first character only, to tell an optional number from the next option; Number still
// has to accept the whole word. '+' is left out, as std::from_chars does not take it either.
bool LooksNumeric(const std::string& word) {
    return !word.empty() &&
           (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '-' || word.front() == '.');
}

// Words of a line; a word starting with '#' that is not a colour begins a comment.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        // "#fff" stays a word because it reads as a colour, while "#note" ends the line.
        if (word.front() == '#' && !IsHexColour(word)) {
            break;
        }
        words.push_back(word);
    }
    return words;
}

// Reads statements line by line; the look and pose parsers share its checks.
class LineParser {
public:
    explicit LineParser(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw ToolError(file_, line_, message); }

    RecipePlace Here() const { return {file_, line_}; }

    // Calls the handler with the words of each line that has some, so a handler may read words[0]
    // unchecked. Blank and comment lines are skipped but still counted, which keeps the line
    // numbers in errors true.
    template <typename Handle>
    void Each(const std::string& text, Handle handle) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++line_;
            std::vector<std::string> words = SplitWords(line);
            if (!words.empty()) {
                handle(words);
            }
        }
    }

    double Number(const std::string& word, const std::string& what) const {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "12px" parses as 12 but stops before the 'p', so it is
        // refused. A value too large for a double is refused as well.
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail(what + " \"" + word + "\" is not a number");
        }
        return value;
    }

    // Both limits count the keyword itself, so "colour NAME #rrggbb" is 3. Call it before indexing
    // words, as nothing else guards the subscripts.
    void Count(const std::vector<std::string>& words, std::size_t least, std::size_t most,
               const std::string& usage) const {
        if (words.size() < least || words.size() > most) {
            Fail("expected \"" + usage + "\"");
        }
    }

    std::string Name(const std::string& word, const std::string& what) const {
        if (!IsName(word)) {
            Fail(what + " \"" + word + "\" may hold only letters, digits, '_' and '-'");
        }
        return word;
    }

    std::string Colour(const std::string& word) const {
        if (!IsHexColour(word)) {
            Fail("colour \"" + word + "\" is not #rgb or #rrggbb");
        }
        return word;
    }

    Point Scale(const std::vector<std::string>& words, std::size_t at) const {
        const double x = Number(words[at], "scale");
        // One factor serves both axes: "scale 2" gives {2, 2} and "scale 2 1.5" gives {2, 1.5}.
        // Negative factors pass; only 0 is refused.
        const double y = words.size() > at + 1 ? Number(words[at + 1], "scale") : x;
        if (x == 0 || y == 0) {
            Fail("scale must not be 0");
        }
        return {x, y};
    }

    // "colour NAME #hex" and "slot NAME PART", shared by looks and poses.
    bool Shared(const std::vector<std::string>& words, std::map<std::string, std::string>& colours,
                std::map<std::string, std::string>& slots) const {
        if (words[0] == "colour") {
            Count(words, 3, 3, "colour NAME #rrggbb");
            colours[Name(words[1], "colour name")] = Colour(words[2]);
        } else if (words[0] == "slot") {
            Count(words, 3, 3, "slot NAME PART");
            slots[Name(words[1], "slot name")] = Name(words[2], "part name");
        } else {
            return false;
        }
        return true;
    }

    // Options after a part name or "group": @JOINT, at X Y, rotate DEG, scale S [SY], flip, opacity A, as NAME.
    Placement Options(const std::vector<std::string>& words, std::size_t from) const {
        Placement placement;
        for (std::size_t i = from; i < words.size(); ++i) {
            const std::string& word = words[i];
            // Steps i onto the argument and returns it, so the loop's own ++i then lands on the
            // next option. `word` stays bound to the option, which is why the error can still name
            // it.
            const auto argument = [&](const char* what) -> const std::string& {
                if (i + 1 >= words.size()) {
                    Fail(std::string(word) + " needs " + what);
                }
                return words[++i];
            };
            if (word.front() == '@') {
                placement.joint = Name(word.substr(1), "joint");
            } else if (word == "at") {
                // X and Y are read in two statements because each call advances i; as arguments of
                // one call their order would not be fixed.
                placement.at.x = Number(argument("X and Y"), "at");
                placement.at.y = Number(argument("X and Y"), "at");
            } else if (word == "rotate") {
                placement.rotate = Number(argument("degrees"), "rotate");
            } else if (word == "scale") {
                placement.scale.x = Number(argument("a factor"), "scale");
                placement.scale.y = placement.scale.x;
                // The second factor is optional, so the next word is taken only if it looks like a
                // number: in "scale 2 flip" the word flip is left for the next round.
                if (i + 1 < words.size() && LooksNumeric(words[i + 1])) {
                    placement.scale.y = Number(words[++i], "scale");
                }
                if (placement.scale.x == 0 || placement.scale.y == 0) {
                    Fail("scale must not be 0");
                }
            } else if (word == "as") {
                placement.person = Name(argument("a person"), "person");
            } else if (word == "flip") {
                placement.flip = true;
            } else if (word == "opacity") {
                placement.opacity = Number(argument("a value in 0..1"), "opacity");
                if (placement.opacity < 0 || placement.opacity > 1) {
                    Fail("opacity must be in 0..1");
                }
            } else {
                Fail("unknown option \"" + word + "\" (expected @JOINT, at, rotate, scale, flip, opacity or as)");
            }
        }
        return placement;
    }

private:
    std::string file_;
    int line_ = 0;
};

}  // namespace

// No statement is required: empty text gives a look with its name, a scale of 1 and empty maps. A
// joint written twice keeps its last position.
Look ParseLook(const std::string& text, const std::string& file, const std::string& name) {
    LineParser parser(file);
    Look look;
    look.name = name;
    parser.Each(text, [&](const std::vector<std::string>& words) {
        if (parser.Shared(words, look.colours, look.slots)) {
            return;
        }
        if (words[0] == "joint") {
            parser.Count(words, 4, 4, "joint NAME X Y");
            look.joints[parser.Name(words[1], "joint name")] = {parser.Number(words[2], "joint X"),
                                                                 parser.Number(words[3], "joint Y")};
        } else if (words[0] == "scale") {
            parser.Count(words, 2, 3, "scale S [SY]");
            look.scale = parser.Scale(words, 1);
        } else {
            parser.Fail("unknown statement \"" + words[0] + "\" (a look has colour, joint, slot and scale)");
        }
    });
    return look;
}

namespace {

// Reads a pose and the kits it includes into one list of items.
class PoseParser {
public:
    explicit PoseParser(std::filesystem::path kitDir) : kitDir_(std::move(kitDir)) {}

    // Can be used once per parser, as it moves pose_ out at the end. The order of person, size,
    // ground and pivot in the text does not matter, because what depends on them is worked out
    // here after reading.
    Pose Parse(const std::string& text, const std::string& file) {
        pose_.place = {file, 0};
        Read(text, file);
        if (!open_.empty()) {
            // The innermost open group is reported by its own place, since it may have been
            // written in a kit rather than in `file`.
            const RecipePlace& group = open_.back()->place;
            throw ToolError(group.file, group.line, "group is never ended");
        }
        if (pose_.person.empty()) {
            throw ToolError(file, 0, "no \"person NAME\" line");
        }
        if (!sized_) {
            throw ToolError(file, 0, "no \"size WIDTH HEIGHT\" line");
        }
        if (!grounded_) {
            // Without a ground line the figure stands on the pivot, or on the bottom centre.
            const Point pivot = pose_.pivot.value_or(Point{0.5, 0});
            // The pivot counts up from the bottom edge while canvas y grows downwards, hence 1 -
            // y. On a 200 by 300 canvas a pivot of 0.5 0.1 puts the ground at (100, 270); with no
            // pivot it is (100, 300).
            pose_.ground = {pivot.x * pose_.width, (1 - pivot.y) * pose_.height};
        }
        return std::move(pose_);
    }

private:
    // New items go to the innermost open group, or to the pose itself when none is open.
    std::vector<PoseItem>& Items() { return open_.empty() ? pose_.items : open_.back()->children; }

    // Each text gets its own LineParser, so errors in a kit carry the kit's file and line, while
    // pose_ and open_ carry on from the including text.
    void Read(const std::string& text, const std::string& file) {
        LineParser parser(file);
        parser.Each(text, [&](const std::vector<std::string>& words) { Statement(parser, words); });
    }

    void Statement(const LineParser& parser, const std::vector<std::string>& words) {
        const std::string& keyword = words[0];
        if (keyword == "part" || keyword == "group") {
            PoseItem item;
            item.place = parser.Here();
            std::size_t options = 1;
            if (keyword == "part") {
                // An upper limit of words.size() means no limit here; Options judges the words
                // that follow.
                parser.Count(words, 2, words.size(), "part NAME|$SLOT [options]");
                const std::string& name = words[1];
                // The '$' is kept in item.part, as it is what marks a slot rather than a part
                // name. Only the rest is checked, so a lone '$' fails as an empty name.
                if (name.front() == '$') {
                    item.part = name;
                    parser.Name(name.substr(1), "slot");
                } else {
                    item.part = parser.Name(name, "part");
                }
                options = 2;
            }
            std::vector<std::string> rest = words;
            if (keyword == "group") {
                // Must come before Options, which knows no "clip" and would refuse it. For a part
                // the clip is not taken out, so it does end in that error. TakeClip erases words,
                // hence the copy in `rest`.
                item.clip = TakeClip(parser, rest);
            }
            item.placement = parser.Options(rest, options);
            Items().push_back(std::move(item));
            if (keyword == "group") {
                // The enclosing list grows no more until this group ends, so the pointer stays valid.
                open_.push_back(&Items().back());
            }
            return;
        }
        if (keyword == "end") {
            parser.Count(words, 1, 1, "end");
            if (open_.empty()) {
                parser.Fail("end without a group");
            }
            open_.pop_back();
            return;
        }
        if (keyword == "include") {
            parser.Count(words, 2, 2, "include KIT");
            // Kits are looked up in kitDir_ even when another kit includes them, not beside the
            // including file.
            const std::filesystem::path kit = kitDir_ / (parser.Name(words[1], "kit") + ".kit");
            if (!std::filesystem::exists(kit)) {
                parser.Fail("no kit \"" + words[1] + "\" (expected " + kit.string() + ")");
            }
            // Eight nested levels are allowed and a ninth fails, which also stops a kit that
            // includes itself. Kits included one after another do not add up, as depth_ drops
            // again after each.
            if (depth_ >= 8) {
                parser.Fail("kits include each other too deeply");
            }
            pose_.includes.push_back(kit);
            ++depth_;
            Read(ReadWholeFile(kit), kit.string());
            --depth_;
            return;
        }
        // Inside a group, colours and slots go to that group's own maps and leave the pose's
        // untouched.
        if (parser.Shared(words, open_.empty() ? pose_.colours : open_.back()->colours,
                          open_.empty() ? pose_.slots : open_.back()->slots)) {
            return;
        }
        // The statements below set the pose as a whole, so they are refused while a group is open,
        // also when they come from a kit included there.
        if (!open_.empty()) {
            parser.Fail("\"" + keyword + "\" inside a group (a group holds part, group, include, colour, slot and end)");
        }
        if (keyword == "person") {
            parser.Count(words, 2, 2, "person NAME");
            if (!pose_.person.empty()) {
                parser.Fail("a pose has one person");
            }
            pose_.person = parser.Name(words[1], "person");
            pose_.personPlace = parser.Here();
        } else if (keyword == "size") {
            parser.Count(words, 3, 3, "size WIDTH HEIGHT");
            pose_.width = parser.Number(words[1], "width");
            pose_.height = parser.Number(words[2], "height");
            if (pose_.width <= 0 || pose_.height <= 0 || pose_.width > 4096 || pose_.height > 4096) {
                parser.Fail("size must be in 1..4096 pixels each way");
            }
            sized_ = true;
        } else if (keyword == "ground") {
            parser.Count(words, 3, 3, "ground X Y");
            pose_.ground = {parser.Number(words[1], "ground X"), parser.Number(words[2], "ground Y")};
            // Keeps Parse from deriving the ground point; a pivot is still stored beside it.
            grounded_ = true;
        } else if (keyword == "pivot") {
            parser.Count(words, 3, 3, "pivot X Y");
            const Point pivot{parser.Number(words[1], "pivot X"), parser.Number(words[2], "pivot Y")};
            if (pivot.x < 0 || pivot.x > 1 || pivot.y < 0 || pivot.y > 1) {
                parser.Fail("pivot must be two numbers in 0..1, from the left and bottom edges");
            }
            pose_.pivot = pivot;
        } else if (keyword == "scale") {
            parser.Count(words, 2, 3, "scale S [SY]");
            pose_.scale = parser.Scale(words, 1);
        } else {
            parser.Fail("unknown statement \"" + keyword +
                        "\" (a pose has person, size, ground, pivot, scale, colour, slot, include, part, group, end)");
        }
    }

    // Takes "clip X Y W H [R]" out of a group's words.
    static std::optional<Clip> TakeClip(const LineParser& parser, std::vector<std::string>& words) {
        const auto at = std::find(words.begin(), words.end(), "clip");
        if (at == words.end()) {
            return std::nullopt;
        }
        std::vector<double> values;
        auto end = at + 1;
        // Stops at five numbers or at the first word that is not one. "clip 0 0 40 30 flip" takes
        // four and leaves flip, with radius 0; a sixth number stays behind and Options refuses it.
        for (; end != words.end() && values.size() < 5 && LooksNumeric(*end); ++end) {
            values.push_back(parser.Number(*end, "clip"));
        }
        if (values.size() < 4) {
            parser.Fail("clip needs X Y WIDTH HEIGHT and may add a corner radius");
        }
        if (values[2] <= 0 || values[3] <= 0) {
            parser.Fail("clip's width and height must be greater than 0");
        }
        // Only the clip and its numbers go, so options before and after it remain in order for
        // Options.
        words.erase(at, end);
        return Clip{values[0], values[1], values[2], values[3], values.size() == 5 ? values[4] : 0};
    }

    std::filesystem::path kitDir_;
    Pose pose_;
    std::vector<PoseItem*> open_;  // groups not yet ended, innermost last
    bool sized_ = false;
    bool grounded_ = false;
    int depth_ = 0;
};

}  // namespace

Pose ParsePose(const std::string& text, const std::string& file, const std::filesystem::path& kitDir) {
    // A new parser for each call, since its state is not reset after Parse.
    return PoseParser(kitDir).Parse(text, file);
}

Look LoadLook(const std::filesystem::path& path) {
    // The look's name is the file name without folder or extension: "people/ann.look" gives "ann".
    return ParseLook(ReadWholeFile(path), path.string(), path.stem().string());
}

Pose LoadPose(const std::filesystem::path& path, const std::filesystem::path& kitDir) {
    return ParsePose(ReadWholeFile(path), path.string(), kitDir);
}
