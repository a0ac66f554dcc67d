// Laying out a level file as the level kit does.
#include "editor/LevelText.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "level/LevelFile.hpp"

namespace MirvoEditor {

namespace {

using Json = nlohmann::ordered_json;

// Where the previous text has no number, the key decides the form, as the kit writes them: durations
// with a decimal point, coordinates, sizes and colours as integers when whole.
bool Decimal(std::string_view key) { return key == "_floatResources" || key == "animationTime" || key == "_animationTime"; }

class Layout {
public:
    Layout(std::string& out, int indent) : out_(out), indent_(indent) {}

    void Value(const Json& value, const Json* previous, int depth, bool decimal) {
        switch (value.type()) {
            case Json::value_t::object: Object(value, previous, depth); break;
            case Json::value_t::array: Array(value, previous, depth, decimal); break;
            case Json::value_t::number_float: Number(value.get<double>(), previous, decimal); break;
            default: out_ += value.dump(-1, ' ', false, Json::error_handler_t::replace); break;
        }
    }

private:
    void Newline(int depth) {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth * indent_), ' ');
    }
    void Object(const Json& value, const Json* previous, int depth) {
        if (value.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out_ += ',';
            first = false;
            Newline(depth + 1);
            out_ += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
            out_ += ": ";
            const Json* before = nullptr;
            if (previous && previous->is_object()) {
                const auto found = previous->find(key);
                if (found != previous->end()) before = &*found;
            }
            Value(member, before, depth + 1, Decimal(key));
        }
        Newline(depth);
        out_ += '}';
    }
    void Array(const Json& value, const Json* previous, int depth, bool decimal) {
        if (value.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out_ += ',';
            Newline(depth + 1);
            const Json* before = previous && previous->is_array() && i < previous->size() ? &(*previous)[i] : nullptr;
            Value(value[i], before, depth + 1, decimal);
        }
        Newline(depth);
        out_ += ']';
    }
    // The level's numbers come from floats, so every one arrives as a decimal.
    void Number(double number, const Json* previous, bool decimal) {
        const bool whole = std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 1e15;
        bool asInteger = whole && !decimal;
        if (previous && previous->is_number()) asInteger = whole && previous->is_number_integer();
        if (asInteger) out_ += std::to_string(static_cast<long long>(number));
        else out_ += Json(number).dump();
    }

    std::string& out_;
    int indent_;
};

// The spaces a level of nesting takes in `text` (the kit's one when it has no nesting to go by).
int IndentOf(std::string_view text) {
    const size_t line = text.find('\n');
    if (line == std::string_view::npos) return 1;
    const size_t key = text.find_first_not_of(' ', line + 1);
    return key == std::string_view::npos || key == line + 1 ? 1 : static_cast<int>(key - line - 1);
}

}  // namespace

std::string WriteLevelText(const LevelData& level, std::string_view previous) {
    const Json written = Json::parse(LevelFile::Write(level));
    const Json before = Json::parse(previous, nullptr, false);
    std::string out;
    out.reserve(previous.size() + 256);
    Layout(out, IndentOf(previous)).Value(written, before.is_discarded() ? nullptr : &before, 0, false);
    out += '\n';
    return out;
}

}  // namespace MirvoEditor
