// Typed reads from authored JSON with findings instead of exceptions.
#include "level/AssetReader.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/JsonText.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {

// Reads typed values out of parsed JSON and records each mismatch as a finding instead of
// throwing. Parse checks the text and its root; Object and Array then walk the tree, extending the
// path and passing every known field or element to a callback, which can call the Value overloads.
// Those test the type before converting, because the JSON library throws on a wrong one. All
// findings go into one list owned by the caller, which must outlive the reader.
std::string TypeName(const nlohmann::json& value) { return value.type_name(); }

// A number that a float can hold; a larger one would not convert (the result is undefined).
bool FitsFloat(const nlohmann::json& value) {
    // The number test comes first because get<double> throws on other types. The absolute value
    // covers both signs: 1e39 and -1e39 are both refused.
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

// Recording a finding does not stop the read, so one pass can report many problems.
void AssetReader::Error(const std::string& path, std::string message) {
    findings_.push_back({ContentFinding::Severity::Error, file_, path, std::move(message)});
}

// A syntax error has no place in the tree and is reported with an empty path; a root of the wrong
// type is reported at "$".
bool AssetReader::Parse(std::string_view text, Json& out) {
    if (std::string error; !ParseJsonText(text, out, error)) {
        Error("", "not valid JSON: " + error);
        return false;
    }
    if (!out.is_object()) {
        Error("$", "expected an object, found " + TypeName(out));
        return false;
    }
    return true;
}

bool AssetReader::Object(const Json& value, const std::string& path,
                         std::initializer_list<std::pair<std::string_view, FieldReader>> fields) {
    if (!value.is_object()) {
        Error(path, "expected an object, found " + TypeName(value));
        return false;
    }
    // The loop follows the keys present in the document, so a missing key calls no reader and
    // reports nothing; its target keeps its earlier value.
    for (const auto& [key, field] : value.items()) {
        const FieldReader* reader = nullptr;
        for (const auto& [name, read] : fields)
            if (name == key) reader = &read;
        if (reader) (*reader)(field, Key(path, key));
        else Error(Key(path, key), "unknown key");
    }
    return true;
}

// The result tells only whether the value was a list. Errors inside elements do not change it, and
// an empty list gives true without a call.
bool AssetReader::Array(const Json& value, const std::string& path,
                        const std::function<void(const Json&, const std::string&)>& each) {
    if (!value.is_array()) {
        Error(path, "expected a list, found " + TypeName(value));
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) each(value[i], path + "[" + std::to_string(i) + "]");
    return true;
}

bool AssetReader::IsNull(const Json& value) { return value.is_null(); }

void AssetReader::Value(const Json& value, const std::string& path, int& out) {
    // The test is on the stored type, so 3.0 is refused although it is whole. For such a number
    // the message shows the number itself, not just its type name.
    if (!value.is_number_integer()) {
        Error(path, "expected an integer, found " + (value.is_number() ? JsonPreview(value) : TypeName(value)));
        return;
    }
    // Unsigned values are compared as unsigned. Read as int64_t, 18446744073709551615 would turn
    // into -1 and pass as in range.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits) out = value.get<int>();
    else Error(path, "integer " + JsonPreview(value) + " is out of range");
}

// Integers are accepted too, since any JSON number within range will do.
void AssetReader::Value(const Json& value, const std::string& path, float& out) {
    if (FitsFloat(value)) out = value.get<float>();
    else if (value.is_number()) Error(path, "number " + JsonPreview(value) + " is beyond the float range");
    else Error(path, "expected a number, found " + TypeName(value));
}

void AssetReader::Value(const Json& value, const std::string& path, bool& out) {
    if (value.is_boolean()) out = value.get<bool>();
    else Error(path, "expected true or false, found " + TypeName(value));
}

void AssetReader::Value(const Json& value, const std::string& path, std::string& out) {
    if (value.is_string()) out = value.get<std::string>();
    else Error(path, "expected a string, found " + TypeName(value));
}

void AssetReader::Value(const Json& value, const std::string& path, Vec2& out) {
    // The size is checked before indexing, and both parts before writing, so a bad second part
    // never leaves a half-changed vector.
    if (!value.is_array() || value.size() != 2 || !FitsFloat(value[0]) || !FitsFloat(value[1])) {
        Error(path, "expected a vector [x, y], found " + JsonPreview(value));
        return;
    }
    out = {value[0].get<float>(), value[1].get<float>()};
}

void AssetReader::Value(const Json& value, const std::string& path, Color& out) {
    bool ok = value.is_array() && value.size() == 4;
    // The loop stops at the first bad part. [1, 0.5, 0, 1] passes, while [255, 0, 0, 255] fails at
    // its first entry.
    for (size_t i = 0; ok && i < 4; ++i) ok = value[i].is_number() && value[i].get<double>() >= 0 && value[i].get<double>() <= 1;
    if (!ok) {
        Error(path, "expected a colour [r, g, b, a] with each part in 0 … 1, found " + JsonPreview(value));
        return;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

// Null and a missing image both clear the target, but only the second is an error. A value of
// another type leaves the target untouched.
void AssetReader::Value(const Json& value, const std::string& path, const Image*& out) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        Error(path, "expected an image path or null, found " + TypeName(value));
        return;
    }
    const auto resource = value.get<std::string>();
    Resources& resources = Resources::Get();
    // Asking for existence first separates a missing image from one that is there but fails to
    // load, so each gets its own message.
    if (!resources.Exists(resource, ResourceKind::Image)) {
        Error(path, "no image \"" + resource + "\" (looked for art/" + resource + ".png in every resource root)");
        out = nullptr;
        return;
    }
    out = resources.LoadImage(resource);
    if (!out) Error(path, "image \"" + resource + "\" cannot be read");
}

void AssetReader::Sound(const Json& value, const std::string& path, std::string& out) {
    if (value.is_null()) {
        out.clear();
        return;
    }
    if (!value.is_string()) {
        Error(path, "expected a sound path or null, found " + TypeName(value));
        return;
    }
    out = value.get<std::string>();
    // Only existence is checked; the sound is not loaded here.
    if (!Resources::Get().Exists(out, ResourceKind::Sound))
        Error(path, "no sound \"" + out + "\" in any resource root");
}

}  // namespace MirvoEditor
