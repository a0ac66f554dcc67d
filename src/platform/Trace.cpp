// JSON-lines trace writer.
#include "platform/Trace.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/Time.hpp"

namespace {

struct TraceState {
    std::FILE* file = nullptr;
    std::filesystem::path path;
    bool writeFailed = false;  // a line was lost (a full disk): the trace is incomplete
    bool recording = false;
    std::vector<std::string> lines;
    std::mutex writing;  // lines come from other threads too (a sound device opening, data read early)
};

TraceState& State() {
    static TraceState state;
    return state;
}

nlohmann::json ToJson(const TraceValue& value) {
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

bool Trace::OpenFile(const std::filesystem::path& file, std::string* error) {
    Close();
    State().file = std::fopen(file.c_str(), "w");
    if (!State().file) {
        if (error) *error = "cannot open trace file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    State().path = file;
    State().writeFailed = false;
    return true;
}

bool Trace::Close(std::string* error) {
    if (!State().file) return true;
    const bool closed = std::fclose(State().file) == 0;
    State().file = nullptr;
    const bool ok = closed && !State().writeFailed;
    if (!ok && error) *error = "cannot write the trace file " + State().path.string() + " whole (is the disk full?)";
    return ok;
}

void Trace::StartRecording() {
    State().recording = true;
    State().lines.clear();
}

void Trace::StopRecording() {
    State().recording = false;
    State().lines.clear();
}

const std::vector<std::string>& Trace::Recorded() { return State().lines; }

bool Trace::Enabled() { return State().file || State().recording; }

void Trace::Emit(std::string_view kind, std::initializer_list<TraceField> fields) {
    if (!Enabled()) return;
    nlohmann::ordered_json line;
    line["t"] = std::round(Time::time() * 1000.0) / 1000.0;
    line["frame"] = Time::frameCount();
    line["kind"] = kind;
    for (const auto& field : fields) line[field.key] = ToJson(field.value);
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::lock_guard<std::mutex> lock(State().writing);
    if (State().file) {
        text += '\n';
        const bool written = std::fputs(text.c_str(), State().file) >= 0 && std::fflush(State().file) == 0;
        if (!written) State().writeFailed = true;
        text.pop_back();
    }
    if (State().recording) State().lines.push_back(std::move(text));
}
