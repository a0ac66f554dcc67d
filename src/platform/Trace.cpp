// JSON-lines trace writer.
#include "platform/Trace.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/RunState.hpp"

namespace {

nlohmann::json ToJson(const TraceValue& value) {
    // nlohmann::json sorts its keys, so a nested object comes out alphabetically, unlike the
    // top-level line in Emit.
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, TraceObject>) {
                nlohmann::json object = nlohmann::json::object();
                for (const auto& [k, s] : v) object[k] = s;
                return object;
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

bool TraceSink::OpenFile(const std::filesystem::path& file, std::string* error) {
    // The result of closing an earlier file is dropped here; call Close first to learn whether
    // that trace was complete.
    Close();
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        if (error) *error = "cannot open trace file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    path_ = file;
    writeFailed_ = false;
    return true;
}

bool TraceSink::Close(std::string* error) {
    if (!file_) return true;
    const bool closed = std::fclose(file_) == 0;
    // The handle is unusable after fclose even if that failed, so it is forgotten either way and a
    // second Close returns true.
    file_ = nullptr;
    // An earlier lost line counts even when the final close succeeds.
    const bool ok = closed && !writeFailed_;
    if (!ok && error) *error = "cannot write the trace file " + path_.string() + " whole (is the disk full?)";
    return ok;
}

void TraceSink::StartRecording() {
    recording_ = true;
    lines_.clear();
}

void TraceSink::StopRecording() {
    recording_ = false;
    // Read Recorded before stopping, as the lines are discarded here.
    lines_.clear();
}

void TraceSink::Write(std::string line) {
    // One lock covers file and recording, so lines from different threads stay whole and in the
    // same order in both.
    const std::lock_guard<std::mutex> lock(writing_);
    if (file_) {
        line += '\n';
        // Flushing each line shows a full disk at once and hands the line to the system before the
        // next one.
        const bool written = std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0;
        if (!written) writeFailed_ = true;
        // Recorded lines carry no newline.
        line.pop_back();
    }
    if (recording_) lines_.push_back(std::move(line));
}

namespace {
TraceSink& Sink() { return *RunState::Current().trace; }
}  // namespace

bool Trace::OpenFile(const std::filesystem::path& file, std::string* error) { return Sink().OpenFile(file, error); }
bool Trace::Close(std::string* error) { return Sink().Close(error); }
void Trace::StartRecording() { Sink().StartRecording(); }
void Trace::StopRecording() { Sink().StopRecording(); }
const std::vector<std::string>& Trace::Recorded() { return Sink().Recorded(); }
bool Trace::Enabled() { return Sink().Enabled(); }

void Trace::Emit(std::string_view kind, std::initializer_list<TraceField> fields) {
    RunState& run = RunState::Current();
    if (!run.trace->Enabled()) return;
    // Keeps insertion order: t, frame, kind, then the fields as passed.
    nlohmann::ordered_json line;
    // Rounded to milliseconds: 1.23456 becomes 1.235.
    line["t"] = std::round(run.clock.time * 1000.0) / 1000.0;
    line["frame"] = run.clock.frameCount;
    line["kind"] = kind;
    for (const auto& field : fields) line[field.key] = ToJson(field.value);
    // The -1 keeps the JSON on one line, and invalid UTF-8 is replaced instead of throwing.
    run.trace->Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
