// Play-script parsing and the per-frame runner.
#include "platform/PlayScript.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Audio.hpp"
#include "platform/BackButton.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"

namespace {

// A whole drag takes 14 calls of Step: one for the press, these 12 for the moves and one for the
// release.
constexpr int kDragFrames = 12;  // a drag moves the pointer over this many frames
// Parse compares the count as a float, and a power of two is exact there, so whatever passes also
// fits the cast to int in Step. Above 2^24 a float skips whole numbers: "frames 16777217" counts
// 16777216.
constexpr int kMostFrames = 1 << 30;  // "frames N" counts in an int
constexpr float kPositionTolerance = 0.5f;  // expect-position's default, canvas units
constexpr size_t kSoundsNamed = 8;  // an unmet expect-sound lists at most this many of the sounds it heard

using Kind = ScriptCommand::Kind;

// One row of the command table. The argument counts leave out the command word itself, and usage
// is the text shown when the count is wrong.
struct Syntax {
    Kind kind;
    size_t minArgs, maxArgs;
    const char* usage;
};

// A new command needs a row here and a case in Step's switch; checks beyond the number of
// arguments go into the switch in Parse. The counts of expect-text are not consulted, because
// Parse splits that line in a branch of its own.
const std::map<std::string, Syntax, std::less<>>& Commands() {
    static const std::map<std::string, Syntax, std::less<>> commands = {
        {"tap", {Kind::Tap, 1, 1, "tap NAME|X,Y"}},
        {"drag", {Kind::Drag, 2, 2, "drag FROM TO"}},
        {"back", {Kind::Back, 0, 0, "back"}},
        {"press", {Kind::Press, 1, 1, "press NAME|X,Y"}},
        {"move", {Kind::Move, 1, 1, "move NAME|X,Y"}},
        {"release", {Kind::Release, 1, 1, "release NAME|X,Y"}},
        {"wait", {Kind::Wait, 1, 1, "wait SECONDS"}},
        {"frames", {Kind::Frames, 1, 1, "frames N"}},
        {"wait-scene", {Kind::WaitScene, 1, 2, "wait-scene NAME [TIMEOUT]"}},
        {"expect-scene", {Kind::ExpectScene, 1, 1, "expect-scene NAME"}},
        {"expect-active", {Kind::ExpectActive, 2, 2, "expect-active NAME true|false"}},
        {"expect-text", {Kind::ExpectText, 2, 2, "expect-text NAME TEXT"}},
        {"expect-image", {Kind::ExpectImage, 2, 2, "expect-image NAME PATH|none"}},
        {"expect-pref", {Kind::ExpectPref, 2, 2, "expect-pref KEY INTEGER|none"}},
        {"expect-sound", {Kind::ExpectSound, 1, 1, "expect-sound NAME"}},
        {"expect-position", {Kind::ExpectPosition, 2, 3, "expect-position NAME X,Y [TOLERANCE]"}},
        {"expect-visible", {Kind::ExpectVisible, 1, 1, "expect-visible NAME"}},
        {"screenshot", {Kind::Screenshot, 1, 1, "screenshot FILE"}},
        {"dump", {Kind::Dump, 1, 1, "dump FILE"}},
    };
    return commands;
}

// A finite number: "inf" or "nan" would make a wait that never ends.
std::optional<float> Number(std::string_view s) {
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string has to be used up, so "12px", an empty string and a leading "+" are
    // refused, as is a value too large for a float.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Splits at the first comma. An empty result is also how callers tell an object's name from a
// point, so "Play" gives none; "1,2,3" gives none as well, because "2,3" is not a number.
std::optional<Vec2> Point(std::string_view s) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = Number(s.substr(0, comma));
    auto y = Number(s.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

// A canvas coordinate as a person writes it: "812", "-40", "12.5".
std::string Coordinate(float v) {
    char text[32];
    // Rounds to one decimal, so 12.34 becomes 123 tenths and prints as "12.3", while -0.04 rounds
    // to -0 and prints as "0".
    std::snprintf(text, sizeof text, "%g", std::round(v * 10) / 10 + 0.0f);  // + 0 turns -0 into 0
    return text;
}

// Visits a parent before its children and overwrites found at each match, so the last match in
// drawing order wins. The caller passes the same found for one root after another, which lets a
// later root win over an earlier one. An inactive object ends the walk for its whole subtree.
void FrontmostNamed(GameObject* o, std::string_view name, GameObject*& found) {
    if (!o->activeInHierarchy()) return;
    if (o->name() == name) found = o;  // later in drawing order is further in front
    for (GameObject* child : o->children()) FrontmostNamed(child, name, found);
}

// A name with a slash is a path and goes to Engine::Find; a plain name means the frontmost active
// object that bears it. FindByName is asked only when no active object matches and the caller also
// accepts inactive ones, so an active namesake is preferred to an inactive one.
GameObject* FindTarget(const Engine& engine, const std::string& name, bool activeOnly) {
    if (name.find('/') != std::string::npos) {
        GameObject* o = engine.Find(name);
        return (o && (!activeOnly || o->activeInHierarchy())) ? o : nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* root : engine.roots()) FrontmostNamed(root, name, found);
    return found ? found : (activeOnly ? nullptr : engine.FindByName(name, true));
}

// Why a player would not see the object, or empty when it is drawn on the screen: it and its parents
// active and not covered by a window in front, an image or text that draws, and its rectangle (with scale
// and rotation) reaching onto the canvas.
std::string WhyNotSeen(const GameObject& o) {
    // Climbs from the object to its root and reports the first obstacle met, the one nearest to
    // the object. It reads activeSelf rather than activeInHierarchy so that the message can name
    // the parent that is switched off.
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (!p->activeSelf()) return p == &o ? "it is inactive" : "its parent " + p->name() + " is inactive";
        if (p->covered()) return "a window in front covers it";
    }
    bool draws = false;
    for (const auto& component : o.components()) {
        // A disabled component does not count, and one graphic that draws is enough.
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) draws |= graphic->Draws();
    }
    if (!draws) return "it draws nothing (no image or text, or fully transparent)";
    Vec2 min, max;
    o.transform.CanvasBounds(min, max);
    const Vec2 half = kCanvasSize * 0.5f;
    if (max.x - min.x <= 0 || max.y - min.y <= 0) return "it has no size on the screen";
    // Canvas coordinates have their origin in the middle, so the edges lie at plus and minus half
    // the size. Reaching in by a sliver is enough, merely touching an edge is not: with an edge at
    // 400, a rectangle from 390 to 450 is seen and one from 400 to 450 is not.
    if (max.x <= -half.x || min.x >= half.x || max.y <= -half.y || min.y >= half.y) {
        const Vec2 c = o.transform.WorldCenter();
        return "it is at (" + Coordinate(c.x) + ", " + Coordinate(c.y) + "), outside the screen";
    }
    return {};
}

// Builds the entry for one object and calls itself for each child, so the JSON nests like the
// tree. Inactive objects are included.
nlohmann::json DumpObject(const GameObject& o) {
    nlohmann::ordered_json j;
    const auto& t = o.transform;
    j["name"] = o.name();
    // This is the object's own flag: a child under an inactive parent can still say true here.
    j["active"] = o.activeSelf();
    j["position"] = {t.localPosition.x, t.localPosition.y, t.localPosition.z};
    j["scale"] = {t.localScale.x, t.localScale.y};
    j["rotation"] = t.localRotationZ;
    const Vec2 size = t.Size();
    j["size"] = {size.x, size.y};
    if (auto* image = o.GetComponent<ImageComponent>()) {
        // An image component without a sprite gives null, which sets it apart from an object with
        // no image component, where the key is missing.
        j["image"] = image->sprite ? nlohmann::json(image->sprite->path()) : nlohmann::json(nullptr);
        j["color"] = {image->color.r, image->color.g, image->color.b, image->color.a};
    }
    if (auto* text = o.GetComponent<TextComponent>()) {
        j["text"] = text->text;
        j["color"] = {text->color.r, text->color.g, text->color.b, text->color.a};
    }
    nlohmann::json children = nlohmann::json::array();
    for (const GameObject* child : o.children()) children.push_back(DumpObject(*child));
    // An object without children gets no "children" key at all, so a reader of the dump has to
    // allow for its absence.
    if (!children.empty()) j["children"] = children;
    return j;
}

}  // namespace

// Reading and parsing report through the same error string, which may be null. Only parse errors
// carry a line number, since Parse gets the path as the name to put before it.
std::optional<PlayScript> PlayScript::Load(const std::filesystem::path& file, std::string* error) {
    std::string problem;
    const auto text = ReadFile(file, &problem);
    if (!text) {
        if (error) *error = problem + " (cannot read the play script)";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

// Checks the whole script before any of it runs and stops at the first bad line. Step relies on
// this: it indexes arguments and dereferences Number and Point without testing them again, so a
// check loosened here has to be made up for there.
std::optional<PlayScript> PlayScript::Parse(std::string_view text, std::string fileName, std::string* error) {
    PlayScript script;
    script.fileName_ = std::move(fileName);
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF file on the line, and expect-text, which
        // takes the rest of the line as it is, would make it part of the expected text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto hash = line.find('#');
        // A "#" starts a comment anywhere, also inside the text of expect-text. Spaces before it
        // stay: "expect-text Title Hello # note" expects "Hello " with the space at its end.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        // Blank and comment lines yield no command but have already been counted, so the numbers
        // in messages match the file.
        if (!(words >> word)) continue;
        // Returns nullopt so that a check can report and leave Parse in one statement.
        auto fail = [&](const std::string& message) {
            if (error) *error = script.fileName_ + ":" + std::to_string(number) + ": " + message;
            return std::nullopt;
        };
        auto it = Commands().find(word);
        if (it == Commands().end()) return fail("unknown command \"" + word + "\"");
        const Syntax& syntax = it->second;
        ScriptCommand command{syntax.kind, number, {}};
        // The text to expect may hold spaces, so only the name is read as a word and the remainder
        // is kept whole, inner spaces included.
        if (syntax.kind == Kind::ExpectText) {
            std::string name;
            words >> name;
            std::string rest;
            std::getline(words, rest);
            // When the rest is blank, find_first_not_of gives npos and the erase empties the
            // string, which the next line then refuses.
            rest.erase(0, rest.find_first_not_of(" \t"));
            if (name.empty() || rest.empty()) return fail(std::string("usage: ") + syntax.usage);
            command.args = {name, rest};
        } else {
            while (words >> word) command.args.push_back(word);
            if (command.args.size() < syntax.minArgs || command.args.size() > syntax.maxArgs)
                return fail(std::string("usage: ") + syntax.usage);
        }
        const auto& a = command.args;
        switch (syntax.kind) {
            case Kind::Tap:
            case Kind::Press:
            case Kind::Move:
            case Kind::Release:
            case Kind::Drag:
                // A point is pressed as written, on the screen or off it (a screen of another shape shows a
                // margin around the canvas), but never more than a canvas beyond its edge.
                for (const std::string& target : a) {
                    // A target that is not a point passes unchecked, because whether an object of
                    // that name exists is only known when the command runs.
                    const auto p = Point(target);
                    // The edge is half a canvas from the middle and one more canvas is allowed
                    // beyond it, hence 1.5: a canvas 800 wide accepts x from -1200 to 1200.
                    const Vec2 most{kCanvasSize.x * 1.5f, kCanvasSize.y * 1.5f};
                    if (p && (std::abs(p->x) > most.x || std::abs(p->y) > most.y))
                        return fail("the point " + target + " is far off the canvas (x from " + Coordinate(-most.x) + " to " +
                                    Coordinate(most.x) + ", y from " + Coordinate(-most.y) + " to " + Coordinate(most.y) + ")");
                }
                break;
            case Kind::Wait:
                if (!Number(a[0]) || *Number(a[0]) < 0 || *Number(a[0]) > Time::longestWait)
                    return fail("wait takes a number of seconds from 0 to " + Coordinate(Time::longestWait) + ", not \"" + a[0] + "\"");
                break;
            case Kind::Frames:
                // The first test has to stay first, since the others dereference the number.
                // "frames 0" and "frames 1e3" pass, "frames 2.5" fails the floor test.
                if (!Number(a[0]) || *Number(a[0]) < 0 || *Number(a[0]) > static_cast<float>(kMostFrames) ||
                    *Number(a[0]) != std::floor(*Number(a[0])))
                    return fail("frames takes a whole number, not \"" + a[0] + "\"");
                break;
            case Kind::WaitScene:
                // The timeout may be left out, and Step then supplies its default. Unlike wait, a
                // given 0 is refused.
                if (a.size() == 2 && (!Number(a[1]) || *Number(a[1]) <= 0 || *Number(a[1]) > Time::longestWait))
                    return fail("wait-scene takes a timeout in seconds, not \"" + a[1] + "\"");
                break;
            case Kind::ExpectActive:
                if (a[1] != "true" && a[1] != "false") return fail("expect-active takes true or false, not \"" + a[1] + "\"");
                break;
            case Kind::ExpectPosition:
                if (!Point(a[1])) return fail("expect-position takes a point X,Y, not \"" + a[1] + "\"");
                if (a.size() == 3 && (!Number(a[2]) || *Number(a[2]) < 0))
                    return fail("expect-position takes a tolerance of 0 or more, not \"" + a[2] + "\"");
                break;
            case Kind::ExpectPref: {
                int value = 0;
                auto [end, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), value);
                // The word "none" is let through although it does not parse; otherwise every
                // character must belong to the number, and one that does not fit an int is
                // refused.
                if (a[1] != "none" && (ec != std::errc() || end != a[1].data() + a[1].size()))
                    return fail("expect-pref takes an integer or none, not \"" + a[1] + "\"");
                break;
            }
            default:
                break;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

// A written point is returned as it stands, even off the canvas. The limit below applies to named
// objects only and looks at the centre alone, so an object partly off the canvas still resolves; a
// centre exactly on the edge does too.
std::optional<Vec2> PlayScript::ResolvePoint(Engine& engine, const std::string& target, std::string* error) {
    if (auto p = Point(target)) return p;
    GameObject* o = FindTarget(engine, target, true);
    if (!o) {
        if (error) *error = "no active object named \"" + target + "\"";
        return std::nullopt;
    }
    // A player can only touch what is on the screen: an object scrolled or placed off the canvas has to be
    // brought into view first. Which object then takes the touch is left to the engine's own hit test.
    const Vec2 p = o->transform.WorldCenter();
    if (std::abs(p.x) > kCanvasSize.x * 0.5f || std::abs(p.y) > kCanvasSize.y * 0.5f) {
        if (error) *error = "\"" + target + "\" is at (" + Coordinate(p.x) + ", " + Coordinate(p.y) + "), outside the screen";
        return std::nullopt;
    }
    return p;
}

std::string PlayScript::DumpTree(const Engine& engine) {
    nlohmann::ordered_json j;
    j["scene"] = engine.activeSceneName();
    nlohmann::json roots = nlohmann::json::array();
    for (const GameObject* root : engine.roots()) roots.push_back(DumpObject(*root));
    j["objects"] = roots;
    // Indents by one space and writes non-ASCII text as it is. The replace handler matters: with
    // the default one, dump throws on an invalid byte instead of putting a replacement character
    // there.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);  // authored texts may hold bad UTF-8
}

// Leaves next_ where it is, so the script does not move past the failed command.
PlayScript::Status PlayScript::Fail(const ScriptCommand& command, const std::string& message) {
    error_ = fileName_ + ":" + std::to_string(command.line) + ": " + message;
    return Status::Failed;
}

// Commands that act on the game return Running, so that a frame passes before the next one;
// checks, screenshots and dumps go on within the same call, so several in a row look at the same
// moment. What a command must remember between calls is in phase_, framesLeft_ and waitUntil_, and
// it has to put phase_ and waitUntil_ back before moving on, because the next command starts from
// them.
PlayScript::Status PlayScript::Step(Engine& engine, const ScreenshotFn& screenshot) {
    // Lets a wait end when the clock is a rounding error short of its target instead of costing
    // one more frame.
    constexpr double kEpsilon = 1e-6;
    PointerInput& input = engine.input();
    // Done on the first call only. Sounds started before the script then cannot satisfy its first
    // expect-sound.
    if (!heardUpTo_) heardUpTo_ = Audio::Get().startedCount();
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_];
        const auto& a = c.args;
        std::string why;
        // Targets are resolved when the command runs, since objects appear and move during play.
        // On failure the reason is left in why for the caller to pass to Fail.
        auto point = [&](const std::string& target, Vec2& out) {
            auto p = ResolvePoint(engine, target, &why);
            if (!p) return false;
            out = *p;
            return true;
        };
        auto trace = [&](const char* what, Vec2 p) { Trace::Emit("input", {{"what", what}, {"x", p.x}, {"y", p.y}}); };
        switch (c.kind) {
            case Kind::Tap:
                // A tap takes two calls, with the frame between them seeing the pointer held. The
                // point is kept in from_, so the release lands where the press did even if the
                // object has moved meanwhile, and no movement turns the tap into a drag.
                if (phase_ == 0) {
                    if (!point(a[0], from_)) return Fail(c, why);
                    trace("tap", from_);
                    input.Press(from_);
                    phase_ = 1;
                    return Status::Running;
                }
                input.Release(from_);
                phase_ = 0;
                ++next_;
                return Status::Running;
            case Kind::Drag:
                if (phase_ == 0) {
                    if (!point(a[0], from_)) return Fail(c, why);
                    // Both ends are resolved before the press, so an unknown end point fails
                    // without leaving the pointer held, and an end that moves during the drag does
                    // not bend its path.
                    if (!point(a[1], to_)) return Fail(c, why);
                    Trace::Emit("input", {{"what", "drag"}, {"x", from_.x}, {"y", from_.y}, {"toX", to_.x}, {"toY", to_.y}});
                    input.Press(from_);
                    phase_ = 1;
                    framesLeft_ = kDragFrames;
                    return Status::Running;
                }
                if (framesLeft_ > 0) {
                    // Runs from 1/12 at the first move to 1 at the last: dragging from x 0 to x
                    // 120 moves to 10, 20 and so on up to 120. The release follows in a call of
                    // its own.
                    const float f = 1.0f - static_cast<float>(framesLeft_ - 1) / kDragFrames;
                    input.Move(from_ + (to_ - from_) * f);
                    --framesLeft_;
                    return Status::Running;
                }
                input.Release(to_);
                phase_ = 0;
                ++next_;
                return Status::Running;
            case Kind::Back:
                BackButton::PressFrontmost(engine);
                ++next_;
                return Status::Running;
            case Kind::Press:
            case Kind::Move:
            // These let a script build a gesture step by step and run checks while the pointer is
            // held. Each resolves its target anew, so a release by name goes to where the object
            // is now.
            case Kind::Release: {
                Vec2 p;
                if (!point(a[0], p)) return Fail(c, why);
                if (c.kind == Kind::Press) {
                    trace("press", p);
                    input.Press(p);
                } else if (c.kind == Kind::Move) {
                    trace("move", p);
                    input.Move(p);
                } else {
                    trace("release", p);
                    input.Release(p);
                }
                ++next_;
                return Status::Running;
            }
            case Kind::Wait:
                // A negative value means no wait has begun. The deadline is set once; set on each
                // call, it would keep moving ahead of the clock.
                if (waitUntil_ < 0) waitUntil_ = Time::time() + *Number(a[0]);
                if (Time::time() + kEpsilon < waitUntil_) return Status::Running;
                waitUntil_ = -1;
                ++next_;
                continue;
            case Kind::Frames:
                // phase_ records that the count has been loaded, which framesLeft_ at 0 could not
                // tell. "frames 3" returns Running three times and goes on to the next command in
                // the fourth call; "frames 0" goes on at once.
                if (phase_ == 0) {
                    framesLeft_ = static_cast<int>(*Number(a[0]));
                    phase_ = 1;
                }
                if (framesLeft_ > 0) {
                    --framesLeft_;
                    return Status::Running;
                }
                phase_ = 0;
                ++next_;
                continue;
            case Kind::WaitScene: {
                // The timeout is 10 seconds when the script gives none.
                if (waitUntil_ < 0) waitUntil_ = Time::time() + (a.size() == 2 ? *Number(a[1]) : 10.0);
                // The name alone is not enough: while a load is pending, the active scene may be
                // about to be replaced. This test comes before the deadline, so a scene that is
                // ready at the last moment still passes.
                if (engine.activeSceneName() == a[0] && !engine.sceneLoadPending()) {
                    waitUntil_ = -1;
                    ++next_;
                    continue;
                }
                if (Time::time() > waitUntil_)
                    return Fail(c, "scene \"" + a[0] + "\" did not load in time (the active scene is \"" +
                                       engine.activeSceneName() + "\")");
                return Status::Running;
            }
            case Kind::ExpectScene:
                if (engine.activeSceneName() != a[0])
                    return Fail(c, "expected scene \"" + a[0] + "\", the active scene is \"" + engine.activeSceneName() + "\"");
                ++next_;
                continue;
            case Kind::ExpectActive: {
                // Inactive objects have to be found here, or "false" could not be checked. When
                // several share a plain name an active one is picked, so "false" holds only if
                // none of them is active.
                GameObject* o = FindTarget(engine, a[0], false);
                if (!o) return Fail(c, "no object named \"" + a[0] + "\"");
                const bool want = a[1] == "true";
                if (o->activeInHierarchy() != want)
                    return Fail(c, "expected " + a[0] + " to be " + (want ? "active" : "inactive") + ", it is " +
                                       (want ? "inactive" : "active"));
                ++next_;
                continue;
            }
            case Kind::ExpectText: {
                GameObject* o = FindTarget(engine, a[0], false);
                // A missing object and an object without a text component end in the same message.
                // The comparison below is exact, including case and spaces.
                auto* text = o ? o->GetComponent<TextComponent>() : nullptr;
                if (!text) return Fail(c, "no object named \"" + a[0] + "\" with a text");
                if (text->text != a[1]) return Fail(c, "expected text \"" + a[1] + "\" on " + a[0] + ", it shows \"" + text->text + "\"");
                ++next_;
                continue;
            }
            case Kind::ExpectImage: {
                GameObject* o = FindTarget(engine, a[0], false);
                auto* image = o ? o->GetComponent<ImageComponent>() : nullptr;
                if (!image) return Fail(c, "no object named \"" + a[0] + "\" with an image");
                // An image without a sprite reads as "none", the word a script writes to expect
                // that.
                const std::string shown = image->sprite ? image->sprite->path() : "none";
                if (shown != a[1]) return Fail(c, "expected image " + a[1] + " on " + a[0] + ", it shows " + shown);
                ++next_;
                continue;
            }
            case Kind::ExpectPref: {
                const SettingsStore& store = SettingsStore::Current();
                // A missing key becomes "none" and so differs from a stored 0.
                const std::string stored = store.HasKey(a[0]) ? std::to_string(store.GetInt(a[0])) : "none";
                if (stored != a[1]) return Fail(c, "expected setting " + a[0] + " to be " + a[1] + ", it is " + stored);
                ++next_;
                continue;
            }
            case Kind::ExpectSound: {
                const Audio& audio = Audio::Get();
                std::vector<std::string> heard;
                bool found = false;
                for (const Audio::Started& s : audio.started()) {
                    // Sounds up to the last match are spent. With heardUpTo_ at 4 and then click
                    // as 5 and win as 6, "expect-sound win" matches 6 and passes over the click,
                    // so a later "expect-sound click" needs a new one from 7 on.
                    if (s.number <= *heardUpTo_) continue;
                    if (s.clip == a[0]) {
                        heardUpTo_ = s.number;
                        found = true;
                        break;
                    }
                    heard.push_back(s.clip);
                }
                // This check does not wait: a sound that starts later needs a wait or frames
                // command before it.
                if (!found) {
                    std::string list;
                    for (size_t i = 0; i < heard.size() && i < kSoundsNamed; ++i) list += (i ? ", " : "") + heard[i];
                    if (heard.size() > kSoundsNamed) list += ", …";
                    return Fail(c, "expected sound " + a[0] + " since the previous sound check, " +
                                       (heard.empty() ? std::string("none started") : "it heard " + list));
                }
                ++next_;
                continue;
            }
            case Kind::ExpectPosition: {
                GameObject* o = FindTarget(engine, a[0], false);
                if (!o) return Fail(c, "no object named \"" + a[0] + "\"");
                const Vec2 want = *Point(a[1]);
                const float tolerance = a.size() == 3 ? *Number(a[2]) : kPositionTolerance;
                // This is the position relative to the parent, not the canvas point that tap and
                // drag use.
                const Vec3 at = o->transform.localPosition;
                // Each axis is tested by itself and the limit is included: with 0.5, an object at
                // (100.5, 49.5) passes for (100, 50).
                if (std::abs(at.x - want.x) > tolerance || std::abs(at.y - want.y) > tolerance)
                    return Fail(c, "expected " + a[0] + " at (" + Coordinate(want.x) + ", " + Coordinate(want.y) + "), it is at (" +
                                       Coordinate(at.x) + ", " + Coordinate(at.y) + ")");
                ++next_;
                continue;
            }
            case Kind::ExpectVisible: {
                GameObject* o = FindTarget(engine, a[0], false);
                if (!o) return Fail(c, "no object named \"" + a[0] + "\"");
                if (const std::string why = WhyNotSeen(*o); !why.empty())
                    return Fail(c, "expected " + a[0] + " on the screen, but " + why);
                ++next_;
                continue;
            }
            case Kind::Screenshot: {
                // The callback may be empty, and calling an empty std::function throws.
                if (!screenshot) return Fail(c, "screenshots are not available in this run");
                if (!screenshot(a[0], &why)) return Fail(c, why);
                ++next_;
                continue;
            }
            case Kind::Dump: {
                if (!WriteFileAtomic(a[0], DumpTree(engine), &why)) return Fail(c, why);
                ++next_;
                continue;
            }
        }
    }
    // A script ending in a tap or drag gets here one call after the release, so the frame that
    // handles it has run. An empty script finishes at once.
    return Status::Finished;
}
