// Reading authored timelines.
#include "platform/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Resources.hpp"

namespace {

using json = nlohmann::json;

// The words accepted in a clip's "do" field, matched exactly, so "Show" is refused. The message
// for an unknown action in ReadClip repeats these words by hand, so a new action needs both places
// changed, and a width below if it takes values.
constexpr std::pair<std::string_view, TimelineAction> kActions[] = {
    {"show", TimelineAction::Show},     {"hide", TimelineAction::Hide},     {"move", TimelineAction::Move},
    {"scale", TimelineAction::Scale},   {"rotate", TimelineAction::Rotate}, {"fade", TimelineAction::Fade},
    {"tint", TimelineAction::Tint},     {"music", TimelineAction::Music},   {"effect", TimelineAction::Effect},
    {"signal", TimelineAction::Signal},
};

// Names for the "ease" field, with exact case. An ease missing from this table cannot be used in a
// timeline, because ReadClip refuses the clip when EaseFromName finds nothing.
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce}, {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
};

// How many numbers a value of the action has.
int Width(TimelineAction action) {
    // A width of 0 also marks the action as instant: ReadClip then reads no length, values or
    // ease, and the clip keeps its default length of 0.
    switch (action) {
        case TimelineAction::Move:
        case TimelineAction::Scale: return 2;
        case TimelineAction::Rotate:
        case TimelineAction::Fade: return 1;
        case TimelineAction::Tint: return 4;
        default: return 0;
    }
}

// The type test comes first because get<double>() throws on a string, list or object.
bool FiniteNumber(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Turns parsed JSON into a Timeline and keeps reading after most problems, so an author sees many
// mistakes in one pass. The failure flag is never reset, so each document needs a fresh Reader.
// The source text and the error list are only referred to and must outlive it.
class Reader {
public:
    Reader(std::string_view source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    std::optional<Timeline> Read(const json& root) {
        if (!root.is_object()) return Fail("", "expected a JSON object {\"duration\": …, \"tracks\": […]}");
        Timeline timeline;
        const auto duration = root.find("duration");
        // A bad duration is noted without returning, so that the tracks are still checked in the
        // same pass.
        if (duration == root.end() || !FiniteNumber(*duration) || duration->get<double>() <= 0)
            Error("duration", "expected a number of seconds above 0");
        else
            timeline.duration = duration->get<float>();
        const auto tracks = root.find("tracks");
        if (tracks == root.end() || !tracks->is_array()) return Fail("tracks", "expected a list of tracks");
        // The path grows as reading goes deeper: a bad start time in the third clip of the first
        // track is reported at tracks[0].clips[2].at.
        for (size_t t = 0; t < tracks->size(); ++t) timeline.tracks.push_back(ReadTrack((*tracks)[t], "tracks[" + std::to_string(t) + "]"));
        // Unknown keys are errors, so a misspelt optional field is reported instead of being
        // silently ignored.
        for (const auto& [key, value] : root.items())
            if (key != "duration" && key != "tracks") Error(key, "is not a field of a timeline");
        // The flag decides, not the length of the error list, because the caller may pass a list
        // that already holds messages from elsewhere.
        if (failed_) return std::nullopt;
        return timeline;
    }

private:
    TimelineTrack ReadTrack(const json& j, const std::string& path) {
        TimelineTrack track;
        if (!j.is_object()) {
            Error(path, "expected a track {\"target\": …, \"clips\": […]}");
            // The unfinished track is only a placeholder. The error just recorded makes Read
            // refuse the whole timeline.
            return track;
        }
        // The target may be left out. Whether that is acceptable depends on the clips, so it is
        // checked in the clip loop below.
        if (const auto target = j.find("target"); target != j.end()) {
            if (target->is_string()) track.target = target->get<std::string>();
            else Error(path + ".target", "expected an object path");
        }
        const auto clips = j.find("clips");
        if (clips == j.end() || !clips->is_array()) {
            Error(path + ".clips", "expected a list of clips");
            return track;
        }
        for (size_t c = 0; c < clips->size(); ++c) {
            const std::string here = path + ".clips[" + std::to_string(c) + "]";
            // A clip that could not be read is left out and the loop goes on, so later clips get
            // their own messages.
            if (auto clip = ReadClip((*clips)[c], here)) {
                // An empty "target" counts the same as a missing one. A "show" clip in such a
                // track is an error, a "music" clip is not.
                if (Timeline::ActsOnTarget(clip->action) && track.target.empty())
                    Error(here, "acts on an object, but the track has no target");
                track.clips.push_back(*clip);
            }
        }
        for (const auto& [key, value] : j.items())
            if (key != "target" && key != "clips") Error(path + "." + key, "is not a field of a track");
        return track;
    }

    // Mostly stops at the first malformed field of the clip. A missing sound and unknown keys are
    // recorded while the clip is still returned; the timeline is refused all the same.
    std::optional<TimelineClip> ReadClip(const json& j, const std::string& path) {
        if (!j.is_object()) return FailClip(path, "expected a clip {\"at\": …, \"do\": …}");
        TimelineClip clip;
        // The action is read first because it decides which of the other fields are needed.
        const auto action = j.find("do");
        bool known = false;
        if (action != j.end() && action->is_string())
            for (const auto& [name, value] : kActions)
                if (action->get<std::string>() == name) clip.action = value, known = true;
        if (!known) return FailClip(path + ".do", "expected one of show, hide, move, scale, rotate, fade, tint, music, effect, signal");
        const auto at = j.find("at");
        if (at == j.end() || !FiniteNumber(*at) || at->get<double>() < 0) return FailClip(path + ".at", "expected seconds, 0 or more");
        clip.at = at->get<float>();
        const int width = Width(clip.action);
        if (width > 0) {
            const auto length = j.find("for");
            // Without "for" the length stays 0, and the player then sets the end value in a single
            // step.
            if (length != j.end()) {
                if (!FiniteNumber(*length) || length->get<double>() < 0) return FailClip(path + ".for", "expected seconds, 0 or more");
                clip.length = length->get<float>();
            }
            if (!ReadValue(j, "to", width, path, clip.to)) return std::nullopt;
            Color from;
            // An absent "from" must stay unset, not become zeros: the player takes an unset value
            // as the order to start from the target's present state.
            if (j.contains("from")) {
                if (!ReadValue(j, "from", width, path, from)) return std::nullopt;
                clip.from = from;
            }
            if (const auto ease = j.find("ease"); ease != j.end()) {
                // An ease that is not a string takes the same path as an unknown name, so both
                // give one message.
                const auto found = ease->is_string() ? EaseFromName(ease->get<std::string>()) : std::nullopt;
                if (!found) return FailClip(path + ".ease", "expected an ease name such as Linear, OutQuad or InOutSine");
                clip.ease = *found;
            }
        }
        const bool named = clip.action == TimelineAction::Music || clip.action == TimelineAction::Effect ||
                           clip.action == TimelineAction::Signal;
        if (named) {
            // Signals carry their text under "name" and sounds under "clip", but both end up in
            // the same member of the clip.
            const char* key = clip.action == TimelineAction::Signal ? "name" : "clip";
            const auto name = j.find(key);
            if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
                return FailClip(path + "." + key, clip.action == TimelineAction::Signal ? "expected a signal name" : "expected a sound path");
            clip.name = name->get<std::string>();
            // Sounds can be checked here because they are resources. Signals depend on the
            // receivers in the scene, so TimelinePlayer::Prepare checks those.
            if (clip.action != TimelineAction::Signal && !Resources::Get().Exists(clip.name, ResourceKind::Sound))
                Error(path + ".clip", "no sound \"" + clip.name + "\"");
        }
        // One list for all actions: the fields of every kind of clip taken together.
        static constexpr std::string_view kClipKeys[] = {"at", "do", "for", "to", "from", "ease", "clip", "name"};
        for (const auto& [key, value] : j.items())
            if (std::find(std::begin(kClipKeys), std::end(kClipKeys), key) == std::end(kClipKeys))
                Error(path + "." + key, "is not a field of a clip");
        return clip;
    }

    // One number, or a list of `width` numbers, into the first channels of `out`.
    bool ReadValue(const json& j, const char* key, int width, const std::string& path, Color& out) {
        const auto it = j.find(key);
        if (it == j.end()) {
            Error(path + "." + key, "is missing");
            return false;
        }
        // Channels beyond the width stay 0. A move to [120, -40] becomes {120, -40, 0, 0}, and a
        // fade to 0.5 becomes {0.5, 0, 0, 0}, so the alpha of a fade sits in the first channel.
        float values[4] = {0, 0, 0, 0};
        // A single value may be written bare or as a list of one. Wider values must be lists of
        // exactly the right size.
        if (width == 1 && FiniteNumber(*it)) {
            values[0] = it->get<float>();
        } else if (it->is_array() && static_cast<int>(it->size()) == width) {
            for (int i = 0; i < width; ++i) {
                if (!FiniteNumber((*it)[i])) {
                    Error(path + "." + key, "expected numbers");
                    return false;
                }
                values[i] = (*it)[i].get<float>();
            }
        } else {
            Error(path + "." + key, width == 1 ? "expected a number" : "expected a list of " + std::to_string(width) + " numbers");
            return false;
        }
        // The output is written only here, after every number has passed, so a failed read leaves
        // it untouched.
        out = {values[0], values[1], values[2], values[3]};
        return true;
    }

    std::optional<Timeline> Fail(const std::string& path, const std::string& what) {
        Error(path, what);
        return std::nullopt;
    }
    std::optional<TimelineClip> FailClip(const std::string& path, const std::string& what) {
        Error(path, what);
        return std::nullopt;
    }
    void Error(const std::string& path, const std::string& what) {
        // This is the one place that marks the read as failed. A message pushed straight into the
        // list would not stop Read from returning the timeline.
        failed_ = true;
        // Gives "source, path: problem", or "source: problem" when the root itself is wrong.
        errors_.push_back(std::string(source_) + (path.empty() ? "" : ", " + path) + ": " + what);
    }

    std::string_view source_;
    std::vector<std::string>& errors_;
    bool failed_ = false;
};

}  // namespace

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, ease] : kEases)
        if (n == name) return ease;
    return std::nullopt;
}

bool Timeline::ActsOnTarget(TimelineAction action) {
    // Defined by exclusion, so a new action counts as needing a target unless it is named here.
    // The reader uses this to demand a target, the player to choose between firing a clip and
    // animating it.
    return action != TimelineAction::Music && action != TimelineAction::Effect && action != TimelineAction::Signal;
}

std::optional<Timeline> Timeline::Parse(std::string_view text, std::string_view source, std::vector<std::string>& errors) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        errors.push_back(std::string(source) + ": not valid JSON");
        return std::nullopt;
    }
    return Reader(source, errors).Read(root);
}

std::optional<Timeline> Timeline::Load(std::string_view resourcePath, std::vector<std::string>& errors) {
    const auto text = Resources::Get().LoadText(resourcePath, ResourceKind::Data);
    if (!text) {
        errors.push_back("no timeline \"" + std::string(resourcePath) + "\"");
        return std::nullopt;
    }
    // The resource path serves as the source name in the messages.
    return Parse(*text, resourcePath, errors);
}
