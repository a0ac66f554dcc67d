// Composition of a pose: each part's fragment, coloured by the look, inside a group that places it on the rig.
#include "castgen/CastCompose.hpp"

#include "castgen/CastPart.hpp"
#include "castgen/CastRecipe.hpp"

#include "ToolError.hpp"

#include <charconv>
#include <map>

namespace {

// Turns a pose recipe into one SVG string by walking its tree of items and appending to a shared
// body. The constructor loads the pose and lays its colour and slot changes over its person's
// look; Compose then walks the items and wraps the body in the picture's frame. Looks and parts
// are loaded on first use and cached, and each load adds its path to the input list, from which a
// make rule can be written. That list is moved out at the end, so a Composer serves for a single
// Compose call.
std::string Decimal(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    // The decimal point stops the trimming, so 100.000 becomes 100 and not 1. A value of -0.0001
    // is rounded to -0.000, trimmed to -0 and returned as 0.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Pair(Point p) { return Decimal(p.x) + "," + Decimal(p.y); }

// A person as drawn in this pose: the look with the pose's changes (only the pose's own person has any).
struct Member {
    // Supplies the name, joints and scale. Colours and slots are read from the two maps below,
    // which start as copies of the look's own and may then be overridden.
    Look look;
    std::map<std::string, std::string> colours;
    std::map<std::string, std::string> slots;
};

class Composer {
public:
    Composer(const std::filesystem::path& castDir, const std::filesystem::path& posePath)
        : castDir_(castDir), pose_(LoadPose(posePath, castDir / "kits")) {
        inputs_.push_back(posePath);
        inputs_.insert(inputs_.end(), pose_.includes.begin(), pose_.includes.end());
        // The changes go into the cached entry itself, so an item that names the pose's own person
        // with "as" sees them too.
        Member& member = Person(pose_.person, pose_.personPlace);
        for (const auto& [name, colour] : pose_.colours) {
            member.colours[name] = colour;
        }
        for (const auto& [name, part] : pose_.slots) {
            member.slots[name] = part;
        }
    }

    CastPicture Compose() {
        const Member& member = members_.at(pose_.person);
        std::string body;
        for (const PoseItem& item : pose_.items) {
            Item(item, member, body);
        }
        // The two scales multiply: a look of 0.9 in a pose of 2 is drawn at 1.8.
        const Point scale{member.look.scale.x * pose_.scale.x, member.look.scale.y * pose_.scale.y};
        std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        // The recipe is named relative to the cast folder, so the picture is the same on every machine.
        const std::filesystem::path recipe = std::filesystem::path(pose_.place.file).lexically_relative(castDir_);
        // lexically_relative gives an empty path when there is no relative form, as between an
        // absolute and a relative path; the recorded file name is used then.
        svg += "<!-- Made by castgen from " + (recipe.empty() ? pose_.place.file : recipe.generic_string()) +
               "; edit the recipe, not this file. -->\n";
        svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Decimal(pose_.width) + "\" height=\"" +
               Decimal(pose_.height) + "\" viewBox=\"0 0 " + Decimal(pose_.width) + " " + Decimal(pose_.height) +
               "\"";
        if (pose_.pivot) {
            svg += " data-pivot=\"" + Decimal(pose_.pivot->x) + " " + Decimal(pose_.pivot->y) + "\"";
        }
        // SVG applies a transform list from right to left: the rig is scaled about its origin
        // first, then that origin is moved to the ground point.
        svg += ">\n<g transform=\"translate(" + Pair(pose_.ground) + ") scale(" + Pair(scale) + ")\">\n";
        svg += body;
        svg += "</g>\n</svg>\n";
        return {std::move(svg), std::move(inputs_)};
    }

private:
    [[noreturn]] static void Fail(const PoseItem& item, const std::string& message) {
        throw ToolError(item.place.file, item.place.line, message);
    }

    // Hands out one shared entry per name, so a look is loaded and listed as an input once. The
    // place serves to report a missing look at the recipe line that asked for it.
    Member& Person(const std::string& name, const RecipePlace& place) {
        const auto found = members_.find(name);
        if (found != members_.end()) {
            return found->second;
        }
        const std::filesystem::path lookPath = castDir_ / "people" / (name + ".look");
        if (!std::filesystem::exists(lookPath)) {
            throw ToolError(place.file, place.line,
                            "no look for person \"" + name + "\" (expected " + lookPath.string() + ")");
        }
        Look look = LoadLook(lookPath);
        inputs_.push_back(lookPath);
        Member member{look, look.colours, look.slots};
        return members_.emplace(name, std::move(member)).first->second;
    }

    // The joint is looked up in the rig of the person being drawn, so the same joint name can give
    // different points for different people.
    static Point Anchor(const PoseItem& item, const Member& member) {
        if (item.placement.joint.empty()) {
            return {};
        }
        const auto found = member.look.joints.find(item.placement.joint);
        if (found == member.look.joints.end()) {
            Fail(item, "person \"" + member.look.name + "\" has no joint \"" + item.placement.joint + "\"");
        }
        return found->second;
    }

    // `build` is the look's scale when the item switches to another person, who keeps their own build.
    static std::string Turn(const Placement& placement, Point build) {
        std::string text;
        if (placement.rotate != 0) {
            text += " rotate(" + Decimal(placement.rotate) + ")";
        }
        // A flip mirrors the drawing by negating x: with scale and build both 1 it yields
        // scale(-1,1).
        const Point scale{placement.scale.x * build.x * (placement.flip ? -1 : 1), placement.scale.y * build.y};
        if (scale.x != 1 || scale.y != 1) {
            text += " scale(" + Pair(scale) + ")";
        }
        return text;
    }

    static std::string Open(const std::string& transform, double opacity) {
        std::string text = "<g transform=\"" + transform + "\"";
        if (opacity != 1) {
            text += " opacity=\"" + Decimal(opacity) + "\"";
        }
        return text + ">";
    }

    // Appends the item's markup to out and calls itself for a group's children, which inherit the
    // group's person and changes. A child that names a person starts from that person's shared
    // entry instead, without the changes of the groups around it.
    void Item(const PoseItem& item, const Member& outer, std::string& out) {
        // "as NAME" hands the item, and a group's lines, to another person's look and rig.
        const Member& member = item.placement.person.empty() ? outer : Person(item.placement.person, item.place);
        if (!item.colours.empty() || !item.slots.empty()) {
            // A group's own colour and slot lines change the look for its lines only.
            Member changed = member;
            // The changes go into a copy because the original may be the shared entry in members_,
            // which the rest of the picture still uses.
            for (const auto& [name, colour] : item.colours) {
                changed.colours[name] = colour;
            }
            for (const auto& [name, part] : item.slots) {
                changed.slots[name] = part;
            }
            // The item is passed on with its change lists emptied, which ends the recursion: the
            // second call skips this branch and draws with the changed copy.
            PoseItem rest = item;
            rest.colours.clear();
            rest.slots.clear();
            rest.placement.person.clear();
            Item(rest, changed, out);
            return;
        }
        const Point anchor = Anchor(item, member);
        const Point moved{anchor.x + item.placement.at.x, anchor.y + item.placement.at.y};
        const Point build = item.placement.person.empty() ? Point{1, 1} : member.look.scale;
        if (item.part.empty()) {
            // A group turns about its anchor; its items keep rig coordinates.
            std::string transform = "translate(" + Pair(moved) + ")" + Turn(item.placement, build);
            // Moves the anchor to the origin before scaling and turning. With the anchor at 10,20
            // and an offset of 5,0, the list starts with translate(15,20) and ends with
            // translate(-10,-20), so the joint itself lands on 15,20.
            if (anchor.x != 0 || anchor.y != 0) {
                transform += " translate(" + Pair({-anchor.x, -anchor.y}) + ")";
            }
            out += Open(transform, item.placement.opacity) + "\n";
            if (item.clip) {
                // The rectangle is defined inside the transformed group and so shares the
                // children's coordinates. The clip sits on a second group, hence the two closing
                // tags below.
                const std::string id = "clip" + std::to_string(++clips_);
                const Clip& clip = *item.clip;
                out += "<defs><clipPath id=\"" + id + "\"><rect x=\"" + Decimal(clip.x) + "\" y=\"" + Decimal(clip.y) +
                       "\" width=\"" + Decimal(clip.width) + "\" height=\"" + Decimal(clip.height) + "\" rx=\"" +
                       Decimal(clip.radius) + "\"/></clipPath></defs><g clip-path=\"url(#" + id + ")\">\n";
            }
            for (const PoseItem& child : item.children) {
                Item(child, member, out);
            }
            out += item.clip ? "</g></g>\n" : "</g>\n";
            return;
        }
        const std::string name = PartName(item, member);
        // Nothing is drawn, and no part file is looked up or listed as an input. An unknown joint
        // has already been reported by now.
        if (name == "none") {
            return;
        }
        const CastPart& part = Part(item, name);
        // FillColours looks colours up with at(), which would throw an error without file or line;
        // checking first lets the message name the recipe line, part and person.
        for (const CastPart::Placeholder& placeholder : part.placeholders) {
            if (!member.colours.contains(placeholder.name)) {
                Fail(item, "part \"" + name + "\" (" + part.file + ":" + std::to_string(placeholder.line) +
                               ") uses colour {" + placeholder.name + "}, which person \"" + member.look.name +
                               "\" has not got");
            }
        }
        out += Open("translate(" + Pair(moved) + ")" + Turn(item.placement, build), item.placement.opacity);
        out += FillColours(part, member.colours);
        out += "</g>\n";
    }

    // A leading '$' means a slot of the person. The slot's value is used as it stands, not
    // resolved again. The part must not be empty, which holds because groups return earlier.
    static std::string PartName(const PoseItem& item, const Member& member) {
        if (item.part.front() != '$') {
            return item.part;
        }
        const std::string slot = item.part.substr(1);
        const auto found = member.slots.find(slot);
        if (found == member.slots.end()) {
            Fail(item, "person \"" + member.look.name + "\" has no slot \"" + slot + "\"");
        }
        return found->second;
    }

    // Parses and lists each part file once, however often it is drawn. The reference stays valid
    // because std::map does not move its entries.
    const CastPart& Part(const PoseItem& item, const std::string& name) {
        const auto cached = parts_.find(name);
        if (cached != parts_.end()) {
            return cached->second;
        }
        const std::filesystem::path path = castDir_ / "parts" / (name + ".svg");
        if (!std::filesystem::exists(path)) {
            Fail(item, "no part \"" + name + "\" (expected " + path.string() + ")");
        }
        inputs_.push_back(path);
        return parts_.emplace(name, LoadCastPart(path)).first->second;
    }

    std::filesystem::path castDir_;
    Pose pose_;
    std::map<std::string, Member> members_;  // std::map: references stay valid as people are added
    std::map<std::string, CastPart> parts_;
    std::vector<std::filesystem::path> inputs_;
    int clips_ = 0;  // numbers the clip paths, whose ids must be unique in the picture
};

std::string MakeEscaped(const std::filesystem::path& path) {
    std::string text;
    for (char c : path.string()) {
        if (c == ' ' || c == '#' || c == ':' || c == '\\') {
            text.push_back('\\');
        } else if (c == '$') {
            text.push_back('$');
        }
        text.push_back(c);
    }
    return text;
}

}  // namespace

CastPicture ComposePose(const std::filesystem::path& castDir, const std::filesystem::path& posePath) {
    return Composer(castDir, posePath).Compose();
}

// Each input goes on its own continued line; with no inputs the rule is just the output and a
// colon.
std::string DependencyFileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs) {
    std::string text = MakeEscaped(output) + ":";
    for (const std::filesystem::path& input : inputs) {
        text += " \\\n  " + MakeEscaped(input);
    }
    return text + "\n";
}
