// Guarded JSON parsing and bounded previews.
#include "platform/JsonText.hpp"

#include <exception>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t kPreviewLength = 60;

// The deepest nesting of arrays and objects in the text, counting brackets outside strings; stops
// counting once past the cap.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > kJsonMaxDepth) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Appends a compact rendering of `value`, giving up once `out` reaches the preview length.
void AppendPreview(const nlohmann::json& value, std::string& out, int depth) {
    if (out.size() > kPreviewLength) return;
    if (value.is_array() || value.is_object()) {
        if (depth >= 3) {
            out += value.is_array() ? "[…]" : "{…}";
            return;
        }
        const bool isArray = value.is_array();
        out += isArray ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= kPreviewLength; ++it) {
            if (!first) out += ',';
            first = false;
            if (!isArray) out += nlohmann::json(it.key()).dump() + ':';
            AppendPreview(*it, out, depth + 1);
        }
        out += isArray ? ']' : '}';
        return;
    }
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
    out = nullptr;
    if (NestingDepth(text) > kJsonMaxDepth) {
        error = "nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return false;
    }
    // The parser takes a NUL byte for the end of the text and would pass what follows unread; JSON
    // never holds one, not even inside a string.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "a NUL byte at offset " + std::to_string(nul);
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();  // syntax, a number out of range, bad UTF-8 …
    } catch (const std::exception& e) {
        error = std::string("cannot be read: ") + e.what();
    }
    out = nullptr;
    return false;
}

std::string JsonPreview(const nlohmann::json& value) {
    std::string out;
    AppendPreview(value, out, 0);
    if (out.size() > kPreviewLength) {
        size_t cut = kPreviewLength;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
        out.resize(cut);
        out += "…";
    }
    return out;
}
