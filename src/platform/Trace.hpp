// JSON-lines trace of every observable thing (scenes, logs, sounds, events, ads, files, prefs, input).
#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using TraceObject = std::map<std::string, std::string>;
using TraceValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string, TraceObject>;

struct TraceField {
    std::string key;
    TraceValue value;

    TraceField(std::string k, std::nullptr_t) : key(std::move(k)), value(nullptr) {}
    TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, int v) : key(std::move(k)), value(int64_t{v}) {}
    TraceField(std::string k, int64_t v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, float v) : key(std::move(k)), value(double{v}) {}
    TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    TraceField(std::string k, TraceObject v) : key(std::move(k)), value(std::move(v)) {}
};

class Trace {
public:
    // Starts writing to a file (truncating it). Returns false with a message when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& file, std::string* error);
    // Closes the file; false (with the reason, when asked) when any line could not be written whole.
    static bool Close(std::string* error = nullptr);

    // Keeps every line in memory as well (tests read them back).
    static void StartRecording();
    static void StopRecording();
    static const std::vector<std::string>& Recorded();

    static bool Enabled();
    // Writes one line: {"t":…, "frame":…, "kind":kind, fields…}.
    static void Emit(std::string_view kind, std::initializer_list<TraceField> fields);
};
