// Authored timelines (resource "Timelines/<name>", JSON): a duration and tracks of clips. A clip acts on
// the track's target object (show, hide, move, scale, rotate, fade, tint, with easing over its length),
// plays music or an effect, or fires a named signal.
//
//   {"duration": 12,
//    "tracks": [
//      {"target": "Canvas/Worker", "clips": [
//        {"at": 0, "do": "show"},
//        {"at": 1, "for": 2, "do": "move", "to": [120, -40], "ease": "OutQuad"},
//        {"at": 3, "for": 1, "do": "fade", "from": 1, "to": 0}]},
//      {"clips": [{"at": 0, "do": "music", "clip": "Sound/BGM_op"}, {"at": 6, "do": "signal", "name": "Part1"}]}]}
//
// "from" is optional: a clip without it starts from the value the target has when the clip begins.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Tween.hpp"
#include "platform/Vec.hpp"

enum class TimelineAction { Show, Hide, Move, Scale, Rotate, Fade, Tint, Music, Effect, Signal };

struct TimelineClip {
    TimelineAction action = TimelineAction::Show;
    float at = 0;        // seconds from the start
    float length = 0;    // seconds; 0 for the instant actions
    Ease ease = Ease::Linear;
    std::optional<Color> from;  // move/scale use r,g; rotate/fade use r; tint uses all four
    Color to;
    std::string name;    // sound resource path (music, effect) or signal name
};

struct TimelineTrack {
    std::string target;  // object path; empty for a track of sounds and signals
    std::vector<TimelineClip> clips;
};

struct Timeline {
    float duration = 0;
    std::vector<TimelineTrack> tracks;

    // Every problem is described with the source and the JSON path; a timeline with any is refused.
    static std::optional<Timeline> Parse(std::string_view text, std::string_view source, std::vector<std::string>& errors);
    static std::optional<Timeline> Load(std::string_view resourcePath, std::vector<std::string>& errors);
    // Whether the action works on the track's target.
    static bool ActsOnTarget(TimelineAction action);
};

// "Linear", "OutQuad", … (the names of Ease); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
