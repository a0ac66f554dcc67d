// Typed reads from authored JSON (levels, game data) that never throw: each problem becomes a finding
// with the file and the JSON path, and the value keeps what it had.
#pragma once
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level/ContentFinding.hpp"
#include "platform/Vec.hpp"

class Image;

namespace MirvoEditor {

class AssetReader {
public:
    using Json = nlohmann::json;
    using FieldReader = std::function<void(const Json& value, const std::string& path)>;

    AssetReader(std::string file, ContentFindings& findings) : file_(std::move(file)), findings_(findings) {}

    void Error(const std::string& path, std::string message);

    // Parses a whole file; a syntax error or a non-object is reported and gives false.
    bool Parse(std::string_view text, Json& out);

    // Hands each key of an object to the reader of that name; an unknown key or a value that is not an
    // object is an error. Returns false for a non-object.
    bool Object(const Json& value, const std::string& path,
                std::initializer_list<std::pair<std::string_view, FieldReader>> fields);
    // Calls `each` for every element of an array; false (with an error) when the value is not an array.
    bool Array(const Json& value, const std::string& path,
               const std::function<void(const Json& element, const std::string& elementPath)>& each);
    static bool IsNull(const Json& value);

    void Value(const Json& value, const std::string& path, int& out);
    void Value(const Json& value, const std::string& path, float& out);  // a number within the float range
    void Value(const Json& value, const std::string& path, bool& out);
    void Value(const Json& value, const std::string& path, std::string& out);
    void Value(const Json& value, const std::string& path, Vec2& out);    // [x, y]
    void Value(const Json& value, const std::string& path, Color& out);   // [r, g, b, a] in 0 … 1
    // An image resource path or null; a path with no image behind it is an error and reads as null.
    void Value(const Json& value, const std::string& path, const Image*& out);
    // A sound resource path ("Sound/set") or null (read as ""); a missing sound is an error, the path is kept.
    void Sound(const Json& value, const std::string& path, std::string& out);

    // A whole list, replacing `out` only when the value is an array; bad elements keep their place
    // with the element's default value.
    template <class T, class ReadElement>
    bool List(const Json& value, const std::string& path, std::vector<T>& out, ReadElement readElement) {
        std::vector<T> read;
        const bool isArray = Array(value, path, [&](const Json& element, const std::string& elementPath) {
            read.emplace_back();
            readElement(element, elementPath, read.back());
        });
        if (isArray) out = std::move(read);
        return isArray;
    }
    template <class T>
    bool List(const Json& value, const std::string& path, std::vector<T>& out) {
        return List(value, path, out, [this](const Json& e, const std::string& p, T& x) { Value(e, p, x); });
    }

    static std::string Key(const std::string& path, std::string_view key) { return path + "." + std::string(key); }

private:
    std::string file_;
    ContentFindings& findings_;
};

}  // namespace MirvoEditor
