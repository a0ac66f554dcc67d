// Scene files: the object tree, component fields, bound calls.
#include "platform/SceneLoader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <limits>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/JsonText.hpp"
#include "platform/Resources.hpp"

using nlohmann::json;

// One parsed file, kept between parsing and building. Build only reads it, so the same document
// can be instantiated repeatedly; Pending entries point into it while a build runs.
struct SceneLoader::Parsed {
    std::string name;
    std::string file;
    json document;
};

namespace {

// A component whose fields are still to be read. `data` points into the scene's document or an
// included part's, so both must stay alive and unchanged until ResolveFields has run.
struct Pending {
    Component* component;
    const json* data;
    std::string objectPath;
};

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

// Objects nested deeper than this are refused: the tree is walked recursively, and no authored
// layout comes near it.
constexpr int kMaxDepth = 64;
// Parts included into parts: deeper means a part includes itself.
constexpr int kMaxIncludeDepth = 8;

// The keys an object may have; anything else is a typo worth an error.
constexpr std::string_view kObjectKeys[] = {
    "name", "tag", "active", "survive", "pos", "size", "anchorMin", "anchorMax", "pivot", "scale", "rotation", "z",
    "components", "children",
};

// A finite number that a float holds.
bool ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    // The range is checked as a double, before narrowing: 1e300 is refused rather than cast to a
    // float that cannot hold it. Whole numbers are accepted too.
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// A whole number that an int holds.
bool ReadInt(const json& j, int& out) {
    // The JSON library keeps non-negative integers as unsigned, so they are compared as such;
    // reading a huge one as int64_t first could wrap into range. 3000000000 is refused, and so is
    // 3.0, which is stored as a float.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto i = j.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

// `n` numbers into out[0…n-1]; false (out untouched) unless j is a list of `n` of them.
bool ReadFloats(const json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    // Holds the longest list used, a colour's four numbers, so `n` must not exceed 4. Filling this
    // first keeps `out` whole when a later element is bad.
    float values[4];
    for (size_t k = 0; k < n; ++k)
        if (!ReadFloat(j[k], values[k])) return false;
    std::copy(values, values + n, out);
    return true;
}

bool ReadVec2(const json& j, Vec2& out) {
    float v[2];
    if (!ReadFloats(j, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

// Reads one component's fields from its JSON object and resolves references against the objects of the
// same build first, then the whole scene: a second copy of a template binds to its own parts, not the first's.
class JsonFieldReader : public FieldVisitor {
public:
    // Keeps references to the engine, the built roots, the JSON and the error list, so it must not
    // outlive them. `data` must be an object, which AddComponent has checked.
    JsonFieldReader(Engine& engine, const std::vector<GameObject*>& built, const json& data, std::string where,
                    std::vector<std::string>& errors)
        : engine_(engine), built_(built), data_(data), where_(std::move(where)), errors_(errors) {}

    void Field(std::string_view name, int& v) override {
        // The pattern of the single-value fields: an absent key leaves the component's default,
        // and a value of the wrong type is reported and leaves it as well.
        if (const json* j = Take(name))
            if (!ReadInt(*j, v)) Fail(name, "an integer");
    }
    void Field(std::string_view name, float& v) override {
        if (const json* j = Take(name))
            if (!ReadFloat(*j, v)) Fail(name, "a number");
    }
    void Field(std::string_view name, bool& v) override {
        if (const json* j = Take(name)) j->is_boolean() ? void(v = j->get<bool>()) : Fail(name, "true or false");
    }
    void Field(std::string_view name, std::string& v) override {
        if (const json* j = Take(name)) j->is_string() ? void(v = j->get<std::string>()) : Fail(name, "a string");
    }
    void Field(std::string_view name, Vec2& v) override {
        if (const json* j = Take(name))
            if (!ReadVec2(*j, v)) Fail(name, "[x, y]");
    }
    void Field(std::string_view name, Vec3& v) override {
        const json* j = Take(name);
        if (!j) return;
        float xyz[3] = {0, 0, 0};
        // Three numbers are tried first, then two. [10, 20] fails the first count without touching
        // xyz, then fills x and y, and z stays 0.
        if (!ReadFloats(*j, 3, xyz) && !ReadFloats(*j, 2, xyz)) return Fail(name, "[x, y] or [x, y, z]");
        v = {xyz[0], xyz[1], xyz[2]};
    }
    void Field(std::string_view name, Color& v) override {
        const json* j = Take(name);
        if (!j) return;
        float rgba[4];
        if (!ReadFloats(*j, 4, rgba)) return Fail(name, "[r, g, b, a] in 0…1");
        v = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    void Field(std::string_view name, const Image*& v) override {
        // Unlike an absent key, a null or an image that cannot be found sets the field to nullptr.
        if (const json* j = Take(name)) v = ReadImage(name, *j);
    }
    void Field(std::string_view name, std::vector<const Image*>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of image paths");
        v.clear();
        // An entry that fails still adds a nullptr, so the positions in the list match those in
        // the file.
        for (const auto& item : *j) v.push_back(ReadImage(name, item));
    }
    void Field(std::string_view name, std::vector<std::string>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of strings");
        v.clear();
        for (const auto& item : *j) {
            // The first entry that is not a string ends the read; the strings before it stay in
            // the field.
            if (!item.is_string()) return Fail(name, "a list of strings");
            v.push_back(item.get<std::string>());
        }
    }
    void Field(std::string_view name, GameObject*& v) override {
        if (const json* j = Take(name)) v = ReadObject(name, *j);
    }
    void Field(std::string_view name, std::vector<GameObject*>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of object paths");
        v.clear();
        // As with images, an unresolved path keeps its place as nullptr.
        for (const auto& item : *j) v.push_back(ReadObject(name, item));
    }
    void Field(std::string_view name, CallList& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of calls");
        v.clear();
        for (const auto& item : *j) {
            BoundCall call;
            // Calls that cannot be bound are left out, so the list can be shorter than in the
            // file.
            if (ReadCall(name, item, call)) v.push_back(std::move(call));
        }
    }
    void ComponentField(std::string_view name, std::string_view typeName, Component*& v) override {
        const json* j = Take(name);
        if (!j) return;
        GameObject* object = ReadObject(name, *j);
        // A null reference leaves the field as it was, and so does a path that finds nothing,
        // which ReadObject has already reported.
        if (!object) return;
        v = object->GetComponentByTypeName(typeName);
        if (!v) Error(name, "the object " + object->Path() + " has no " + std::string(typeName));
    }

    // Reports keys that no field read.
    void CheckUnused() {
        for (const auto& [key, value] : data_.items()) {
            if (key == "type" || key == "enabled") continue;
            if (std::find(used_.begin(), used_.end(), key) == used_.end()) Error(key, "is not a field of this component");
        }
    }

private:
    const json* Take(std::string_view name) {
        // Noted even when the key is absent or its value turns out bad, so a bad value gets one
        // error and not a second one as an unknown field.
        used_.emplace_back(name);
        auto it = data_.find(name);
        return it == data_.end() ? nullptr : &*it;
    }
    void Error(std::string_view field, const std::string& what) {
        errors_.push_back(where_ + ", field " + std::string(field) + ": " + what);
    }
    void Fail(std::string_view field, const char* expected) { Error(field, std::string("expected ") + expected); }

    const Image* ReadImage(std::string_view name, const json& j) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) {
            Fail(name, "an image path or null");
            return nullptr;
        }
        const std::string path = j.get<std::string>();
        // Asked before loading so that a missing image becomes an error with object and field in
        // the build's list, not merely a log line.
        if (!Resources::Get().Exists(path, ResourceKind::Image)) {
            Error(name, "no image \"" + path + "\"");
            return nullptr;
        }
        return Resources::Get().LoadImage(path);
    }
    GameObject* ReadObject(std::string_view name, const json& j) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) {
            Fail(name, "an object path or null");
            return nullptr;
        }
        GameObject* object = FindPath(j.get<std::string>());
        if (!object) Error(name, "no object at path \"" + j.get<std::string>() + "\"");
        return object;
    }
    // Fills `call` and returns true only when operation, target and argument all fit. A missing
    // target does not stop it early, so a wrong argument is reported in the same pass.
    bool ReadCall(std::string_view name, const json& j, BoundCall& call) {
        if (!j.is_object() || !j.contains("call") || !j["call"].is_string()) {
            Fail(name, "{\"call\": \"Type.Operation\", \"arg\": …}");
            return false;
        }
        call.name = j["call"].get<std::string>();
        call.operation = ComponentTypes::FindOperation(call.name);
        if (!call.operation) {
            Error(name, "no operation \"" + call.name + "\"");
            return false;
        }
        // The part before the dot is the component type to look for: "Door.Open" needs a target
        // with a Door.
        const std::string typeName = call.name.substr(0, call.name.find('.'));
        // With a "target" the component must sit on that very object; without one the first
        // component of the type is taken, own objects first. An explicit null target drops the
        // call without a message.
        if (auto t = j.find("target"); t != j.end()) {
            GameObject* object = ReadObject(name, *t);
            call.target = object ? object->GetComponentByTypeName(typeName) : nullptr;
            if (object && !call.target) Error(name, "the object " + object->Path() + " has no " + typeName);
        } else {
            call.target = FindFirst(typeName);
            if (!call.target) Error(name, "no " + typeName + " in the scene for \"" + call.name + "\"");
        }
        BindArg given;
        if (auto a = j.find("arg"); a != j.end()) {
            int i = 0;
            float f = 0;
            // The order decides the type: 3 becomes an int, while 2.5, or a whole number too big
            // for an int, becomes a float. ConvertBindArg then fits it to what the operation
            // takes.
            if (a->is_boolean()) given = a->get<bool>();
            else if (ReadInt(*a, i)) given = i;
            else if (ReadFloat(*a, f)) given = f;
            else if (a->is_string()) given = a->get<std::string>();
            else Fail(name, "an argument that is a number, a string or a bool");
        } else if (auto o = j.find("object"); o != j.end()) {
            given = ReadObject(name, *o);
        }
        if (!ConvertBindArg(given, call.operation->argument, call.argument)) {
            Error(name, "\"" + call.name + "\" takes " + std::string(BindArgKindName(call.operation->argument)));
            return false;
        }
        return call.target != nullptr;
    }
    GameObject* FindPath(std::string_view path) const {
        // Own objects come first, so a second copy of a template whose parts have the same paths
        // as the first's finds its own. Only then is the whole scene searched.
        GameObject* own = Engine::FindAmong(built_, path);
        return own ? own : engine_.Find(path);
    }
    // Depth first, roots in order and a parent before its children. With several components of the
    // type, the order of the objects therefore decides which one an untargeted call reaches.
    Component* FindFirst(std::string_view typeName) const {
        for (GameObject* root : built_)
            if (Component* c = FindIn(root, typeName)) return c;
        for (GameObject* root : engine_.roots())
            if (Component* c = FindIn(root, typeName)) return c;
        return nullptr;
    }
    static Component* FindIn(GameObject* o, std::string_view typeName) {
        if (Component* c = o->GetComponentByTypeName(typeName)) return c;
        for (GameObject* child : o->children())
            if (Component* c = FindIn(child, typeName)) return c;
        return nullptr;
    }

    Engine& engine_;
    const std::vector<GameObject*>& built_;
    const json& data_;
    std::string where_;
    std::vector<std::string>& errors_;
    std::vector<std::string> used_;
};

// Builds in two passes. BuildEntry creates the objects and components and queues each component's
// JSON in pending_; ResolveFields then reads the fields, when references to objects later in the
// file can be found too. Problems are collected and building goes on, so one run reports as many
// as it can. Use one Builder per build.
class Builder {
public:
    Builder(Engine& engine, const std::string& scene, std::vector<std::string>& errors)
        : engine_(engine), scene_(scene), errors_(errors) {}

    // The objects described by one entry of an object list: one object, or every object of an
    // included part ({"include": "parts/Name"}, the part file scenes/parts/Name.json). `where` names the
    // list, for messages.
    void BuildEntry(const json& j, GameObject* parent, const std::string& where, int depth,
                    std::vector<GameObject*>* built = nullptr) {
        if (j.is_object() && j.contains("include")) return Include(j, parent, where, depth, built);
        // Only top-level entries come with a list: children are built without one, so `built` ends
        // up holding just the roots.
        if (GameObject* object = Build(j, parent, where, depth); object && built) built->push_back(object);
    }

    // The object described by `j` with its components and children, or null when `j` is no object.
    GameObject* Build(const json& j, GameObject* parent, const std::string& where, int depth) {
        if (!j.is_object()) {
            errors_.push_back(where + ": expected an object {\"name\": …}, found " + j.type_name());
            return nullptr;
        }
        const auto nameIt = j.find("name");
        const bool named = nameIt != j.end() && nameIt->is_string();
        // A missing or bad name still yields an object, called "GameObject", so that its other
        // fields and children get checked as well.
        GameObject* object = engine_.CreateObject(named ? nameIt->get<std::string>() : "GameObject", parent);
        // Taken after creation, because the path includes the parents the object now hangs under.
        const std::string here = "scene " + scene_ + ", object " + object->Path();
        auto fail = [&](std::string_view key, const char* expected) {
            errors_.push_back(here + ", field " + std::string(key) + ": expected " + expected);
        };
        if (nameIt != j.end() && !named) fail("name", "a string");
        for (const auto& [key, value] : j.items())
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
                errors_.push_back(here + ", field " + key + ": is not a field of an object");

        auto& t = object->transform;
        // These readers change nothing when the key is absent or the value is bad, so the object
        // keeps the value it started with.
        auto vec = [&](const char* key, Vec2& out) {
            if (auto it = j.find(key); it != j.end() && !ReadVec2(*it, out)) fail(key, "[x, y]");
        };
        auto number = [&](const char* key, float& out) {
            if (auto it = j.find(key); it != j.end() && !ReadFloat(*it, out)) fail(key, "a number");
        };
        auto flag = [&](const char* key, bool fallback) {
            auto it = j.find(key);
            if (it == j.end()) return fallback;
            if (it->is_boolean()) return it->get<bool>();
            fail(key, "true or false");
            return fallback;
        };
        vec("anchorMin", t.anchorMin);
        vec("anchorMax", t.anchorMax);
        vec("pivot", t.pivot);
        vec("size", t.sizeDelta);
        Vec2 scale{1, 1};
        vec("scale", scale);
        t.localScale = {scale.x, scale.y, 1};
        number("rotation", t.localRotationZ);
        Vec2 position;
        vec("pos", position);
        // Set after the anchors, pivot and size, so the call works with their final values. "z" is
        // written afterwards and so has the last word on depth.
        t.SetAnchoredPosition(position);
        number("z", t.localPosition.z);
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string()) object->SetTag(it->get<std::string>());
            else fail("tag", "a string");
        }
        if (flag("survive", false)) engine_.DontDestroyOnLoad(object);

        if (auto cs = j.find("components"); cs != j.end()) {
            if (!cs->is_array()) {
                fail("components", "a list of components");
            } else {
                // Each component is added now with its default fields; its JSON waits in pending_
                // until ResolveFields.
                for (const auto& c : *cs) AddComponent(*object, c, here);
            }
        }
        if (auto cs = j.find("children"); cs != j.end()) {
            if (!cs->is_array()) {
                // Roots have depth 0, so objects exist down to depth 64 and the children of those
                // are left out with an error. An empty list at that depth is fine.
                fail("children", "a list of objects");
            } else if (depth >= kMaxDepth && !cs->empty()) {
                errors_.push_back(here + ", field children: objects nest deeper than " + std::to_string(kMaxDepth) +
                                  " levels; the deeper ones are left out");
            } else {
                for (const auto& child : *cs) BuildEntry(child, object, here + ", field children", depth + 1);
            }
        }
        // Inactive after its children exist, so their flags follow.
        if (!flag("active", true)) object->SetActive(false);
        return object;
    }

    // `built`: the roots this build made, where references are looked up first.
    void ResolveFields(const std::vector<GameObject*>& built) {
        // Needs every object of the build to exist already, and runs before any of them wakes.
        // Field errors carry the object's path and the component's type name.
        for (const Pending& p : pending_) {
            JsonFieldReader reader(engine_, built, *p.data,
                                   "scene " + scene_ + ", object " + p.objectPath + ", " + std::string(p.component->TypeName()),
                                   errors_);
            p.component->Fields(reader);
            reader.CheckUnused();
        }
    }

private:
    void Include(const json& j, GameObject* parent, const std::string& where, int depth, std::vector<GameObject*>* built) {
        const json& name = j["include"];
        // An include takes no other keys, so a "pos" beside it is an error and not an offset for
        // the part.
        if (j.size() != 1 || !name.is_string()) {
            errors_.push_back(where + ": an include is {\"include\": \"parts/Name\"} and nothing else");
            return;
        }
        const std::string part = name.get<std::string>();
        const std::string file = "scenes/" + part + ".json";
        // Counts the includes open at this moment, not their total. Eight may be nested; the ninth
        // is refused, which ends a part that includes itself, while any number may stand side by
        // side.
        if (includeDepth_ >= kMaxIncludeDepth) {
            errors_.push_back(where + ": " + file + " includes parts deeper than " + std::to_string(kMaxIncludeDepth) +
                              " levels (a part that includes itself?); left out");
            return;
        }
        auto text = Resources::Get().LoadText("scenes/" + part, ResourceKind::Data);
        if (!text) {
            errors_.push_back(where + ": the included part " + file + " is not in any resource root");
            return;
        }
        // Kept for the whole build: the fields of its components are read after every object exists.
        json& document = parts_.emplace_back();
        if (std::string parseError; !ParseJsonText(*text, document, parseError)) {
            errors_.push_back(where + ": the included part " + file + " is not valid JSON: " + parseError);
            return;
        }
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
            errors_.push_back(where + ": the included part " + file + " is not {\"objects\": [...]}");
            return;
        }
        // Raised only after the early returns, so each increase meets its decrease below.
        ++includeDepth_;
        // The part's objects go straight under `parent` at the same depth, with no object standing
        // for the part. Passing `built` on makes them roots when the include stands in the
        // top-level list.
        for (const auto& o : document["objects"])
            BuildEntry(o, parent, "scene " + scene_ + ", " + file + ", field objects", depth, built);
        --includeDepth_;
    }

    void AddComponent(GameObject& object, const json& c, const std::string& here) {
        if (!c.is_object()) {
            errors_.push_back(here + ", field components: expected {\"type\": \"Type\", fields…}, found " + c.type_name());
            return;
        }
        const auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            errors_.push_back(here + ", field components: a component without a \"type\" name");
            return;
        }
        const std::string typeName = type->get<std::string>();
        const ComponentType* info = ComponentTypes::Find(typeName);
        // An unknown type costs only this component; the object and its other components are still
        // built.
        if (!info) {
            errors_.push_back(here + ": unknown component type \"" + typeName + "\"");
            return;
        }
        Component* component = object.AddComponent(info->create());
        // Applied here and not through the fields: it belongs to every component whatever its
        // type.
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean()) component->SetEnabled(e->get<bool>());
            else errors_.push_back(here + ", " + typeName + ", field enabled: expected true or false");
        }
        // Stores the address of the JSON element, not a copy, so `c` must be an element of a kept
        // document and never a temporary.
        pending_.push_back({component, &c, object.Path()});
    }

    Engine& engine_;
    const std::string& scene_;
    std::vector<std::string>& errors_;
    std::vector<Pending> pending_;
    // A deque because appending leaves references to its elements valid. Nested includes append
    // while an outer part's objects are still being walked, and pending_ points into these
    // documents; a growing vector would move them.
    std::deque<json> parts_;  // included part files, at stable addresses
    int includeDepth_ = 0;
};

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}
// Defaulted here, where Parsed is a complete type, since parsed_ owns one and has to destroy it.
SceneLoader::~SceneLoader() = default;

// `out` is emptied first and gets the names in file order. On false its content is not a full
// list: a bad entry leaves the names before it. `error` may be null.
bool SceneLoader::ReadBuildList(std::vector<std::string>& out, std::string* error) {
    out.clear();
    auto text = Resources::Get().LoadText("scenes/build", ResourceKind::Data);
    if (!text) {
        if (error) *error = "scenes/build.json: not found in any resource root";
        return false;
    }
    json j;
    std::string parseError;
    if (!ParseJsonText(*text, j, parseError) || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        if (error) *error = "scenes/build.json: expected {\"scenes\": [names in build order]}";
        return false;
    }
    for (const auto& name : j["scenes"]) {
        if (!name.is_string()) {
            if (error) *error = "scenes/build.json, field scenes: every entry must be a scene name";
            return false;
        }
        out.push_back(name.get<std::string>());
    }
    return true;
}

bool SceneLoader::Parse(std::string_view name, std::string* errors) {
    // A scene is known by its bare name: "Title" is read from the resource "scenes/Title".
    return ParseFile(name, "scenes/" + std::string(name), errors);
}

bool SceneLoader::ParseTemplate(std::string_view resourcePath, std::string* errors) {
    // A template has no folder of its own; its resource path also serves as its name in messages.
    return ParseFile(resourcePath, resourcePath, errors);
}

// Replaces parsed_ only once the file is read, parsed and has its "objects" list. After a failure
// the document parsed before is still the one to be instantiated.
bool SceneLoader::ParseFile(std::string_view name, std::string_view resourcePath, std::string* errors) {
    auto parsed = std::make_unique<Parsed>();
    parsed->name = std::string(name);
    parsed->file = std::string(resourcePath) + ".json";
    auto text = Resources::Get().LoadText(resourcePath, ResourceKind::Data);
    if (!text) {
        if (errors) *errors = parsed->file + ": not found in any resource root";
        return false;
    }
    if (std::string parseError; !ParseJsonText(*text, parsed->document, parseError)) {
        if (errors) *errors = parsed->file + ": not valid JSON: " + parseError;
        return false;
    }
    // Build walks "objects" without checking it again, so this test is what lets it do so.
    if (!parsed->document.is_object() || !parsed->document.contains("objects") || !parsed->document["objects"].is_array()) {
        if (errors) *errors = parsed->file + ": expected {\"objects\": [...]}";
        return false;
    }
    parsed_ = std::move(parsed);
    return true;
}

bool SceneLoader::Instantiate(std::string* errors) { return Build(errors, true, nullptr); }

// Returns the first root even when there were problems, so the caller has to look at `errors` to
// learn of them. Further roots stay in the engine; nullptr means nothing was parsed or no object
// was built.
GameObject* SceneLoader::InstantiateTemplate(std::string* errors) {
    std::vector<GameObject*> roots;
    Build(errors, false, &roots);
    return roots.empty() ? nullptr : roots.front();
}

// Creates all objects, orders the roots, reads the fields, then wakes the trees. False does not
// mean nothing was made: with problems the objects exist and are awake all the same. Only without
// a parsed file does it stop at once, leaving `errors` untouched.
bool SceneLoader::Build(std::string* errors, bool behindSurvivors, std::vector<GameObject*>* builtRoots) {
    if (!parsed_) return false;
    std::vector<std::string> problems;
    Builder builder(engine_, parsed_->name, problems);
    std::vector<GameObject*> roots;
    engine_.lifecycleSuspended_ = true;  // nothing wakes before every field is set
    // Counted before building, as new roots are appended. With one survivor S and new roots A and
    // B, the list [S, A, B] is rotated by 1 into [A, B, S]; roots are drawn in order, so S ends up
    // in front.
    const auto survivors = static_cast<std::ptrdiff_t>(engine_.roots_.size());
    for (const auto& o : parsed_->document["objects"])
        builder.BuildEntry(o, nullptr, "scene " + parsed_->name + ", field objects", 0, &roots);
    // A scene goes behind the objects that survived into it (an advertisement's overlay stays in front);
    // a template's objects go in front of everything, like any object made during play.
    if (behindSurvivors) std::rotate(engine_.roots_.begin(), engine_.roots_.begin() + survivors, engine_.roots_.end());
    // Comes while waking is still suspended, so that no component wakes with default fields or
    // unresolved references.
    builder.ResolveFields(roots);
    engine_.lifecycleSuspended_ = false;
    // Walks the local list and not the engine's, which may grow while objects wake.
    for (GameObject* root : roots) engine_.WakeTree(*root);
    // One problem per line; a build without any sets an empty string.
    if (errors) *errors = Join(problems);
    if (builtRoots) *builtRoots = roots;
    return problems.empty();
}
