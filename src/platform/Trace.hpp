// JSON-lines trace of every observable thing (scenes, logs, sounds, events, ads, files, prefs, input).
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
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

// Where one run's trace lines go: a file, a recording kept in memory, or both. The run state holds one;
// runs that share one (a test reading what two runs did) write to it in turn. Lines come from any thread.
class TraceSink {
public:
    TraceSink() = default;
    ~TraceSink() { Close(); }
    TraceSink(const TraceSink&) = delete;
    TraceSink& operator=(const TraceSink&) = delete;

    // Starts writing to a file (truncating it). Returns false with a message when it cannot be opened.
    bool OpenFile(const std::filesystem::path& file, std::string* error);
    // Closes the file; false (with the reason, when asked) when any line could not be written whole.
    bool Close(std::string* error = nullptr);

    // Keeps every line in memory as well (tests read them back).
    void StartRecording();
    void StopRecording();
    const std::vector<std::string>& Recorded() const { return lines_; }

    bool Enabled() const { return file_ || recording_; }
    void Write(std::string line);

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    bool writeFailed_ = false;  // a line was lost (a full disk): the trace is incomplete
    bool recording_ = false;
    std::vector<std::string> lines_;
    std::mutex writing_;
};

// The current run's trace.
class Trace {
public:
    static bool OpenFile(const std::filesystem::path& file, std::string* error);
    static bool Close(std::string* error = nullptr);
    static void StartRecording();
    static void StopRecording();
    static const std::vector<std::string>& Recorded();
    static bool Enabled();
    // Writes one line: {"t":…, "frame":…, "kind":kind, fields…}, at the current run's time and frame.
    static void Emit(std::string_view kind, std::initializer_list<TraceField> fields);
};
