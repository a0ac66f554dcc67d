// Reading back the trace a test recorded (Trace::StartRecording): the lines of one kind, parsed, and
// how many lines hold a text. Every test reads the trace through these.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Trace.hpp"

inline std::vector<nlohmann::json> TraceLines(std::string_view kind) {
    std::vector<nlohmann::json> lines;
    for (const std::string& text : Trace::Recorded())
        if (auto line = nlohmann::json::parse(text); line["kind"] == kind) lines.push_back(std::move(line));
    return lines;
}

// How many lines hold the text.
inline int TraceCount(std::string_view text) {
    int count = 0;
    for (const std::string& line : Trace::Recorded()) count += line.find(text) != std::string::npos;
    return count;
}

inline bool Traced(std::string_view text) { return TraceCount(text) > 0; }
