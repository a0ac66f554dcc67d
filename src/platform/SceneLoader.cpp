// Scene files: the object tree, component fields, bound calls.
#include "platform/SceneLoader.hpp"

#include <nlohmann/json.hpp>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Resources.hpp"

using nlohmann::json;

struct SceneLoader::Parsed {
    std::string name;
    std::string file;
    json document;
};

namespace {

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

bool ReadVec2(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Reads one component's fields from its JSON object and resolves references against the scene.
class JsonFieldReader : public FieldVisitor {
public:
    JsonFieldReader(Engine& engine, const json& data, std::string where, std::vector<std::string>& errors)
        : engine_(engine), data_(data), where_(std::move(where)), errors_(errors) {}

    void Field(std::string_view name, int& v) override {
        if (const json* j = Take(name)) j->is_number_integer() ? void(v = j->get<int>()) : Fail(name, "an integer");
    }
    void Field(std::string_view name, float& v) override {
        if (const json* j = Take(name)) j->is_number() ? void(v = j->get<float>()) : Fail(name, "a number");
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
        if (!j->is_array() || j->size() < 2 || j->size() > 3) return Fail(name, "[x, y] or [x, y, z]");
        for (const auto& n : *j)
            if (!n.is_number()) return Fail(name, "[x, y] or [x, y, z]");
        v = {(*j)[0].get<float>(), (*j)[1].get<float>(), j->size() == 3 ? (*j)[2].get<float>() : 0.0f};
    }
    void Field(std::string_view name, Color& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array() || j->size() != 4) return Fail(name, "[r, g, b, a] in 0…1");
        for (const auto& n : *j)
            if (!n.is_number()) return Fail(name, "[r, g, b, a] in 0…1");
        v = {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), (*j)[3].get<float>()};
    }
    void Field(std::string_view name, const Image*& v) override {
        if (const json* j = Take(name)) v = ReadImage(name, *j);
    }
    void Field(std::string_view name, std::vector<const Image*>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of image paths");
        v.clear();
        for (const auto& item : *j) v.push_back(ReadImage(name, item));
    }
    void Field(std::string_view name, std::vector<std::string>& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of strings");
        v.clear();
        for (const auto& item : *j) {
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
        for (const auto& item : *j) v.push_back(ReadObject(name, item));
    }
    void Field(std::string_view name, CallList& v) override {
        const json* j = Take(name);
        if (!j) return;
        if (!j->is_array()) return Fail(name, "a list of calls");
        v.clear();
        for (const auto& item : *j) {
            BoundCall call;
            if (ReadCall(name, item, call)) v.push_back(std::move(call));
        }
    }
    void ComponentField(std::string_view name, std::string_view typeName, Component*& v) override {
        const json* j = Take(name);
        if (!j) return;
        GameObject* object = ReadObject(name, *j);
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
        GameObject* object = engine_.Find(j.get<std::string>());
        if (!object) Error(name, "no object at path \"" + j.get<std::string>() + "\"");
        return object;
    }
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
        const std::string typeName = call.name.substr(0, call.name.find('.'));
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
            if (a->is_boolean()) given = a->get<bool>();
            else if (a->is_number_integer()) given = a->get<int>();
            else if (a->is_number()) given = a->get<float>();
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
    Component* FindFirst(std::string_view typeName) const {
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
    const json& data_;
    std::string where_;
    std::vector<std::string>& errors_;
    std::vector<std::string> used_;
};

class Builder {
public:
    Builder(Engine& engine, const std::string& scene, std::vector<std::string>& errors)
        : engine_(engine), scene_(scene), errors_(errors) {}

    GameObject* Build(const json& j, GameObject* parent) {
        const std::string name = j.value("name", std::string("GameObject"));
        GameObject* object = engine_.CreateObject(name, parent);
        const std::string where = "scene " + scene_ + ", object " + object->Path();
        auto& t = object->transform;
        Vec2 v;
        auto vec = [&](const char* key, Vec2& out) {
            if (auto it = j.find(key); it != j.end() && !ReadVec2(*it, out))
                errors_.push_back(where + ", field " + key + ": expected [x, y]");
        };
        vec("anchorMin", t.anchorMin);
        vec("anchorMax", t.anchorMax);
        vec("pivot", t.pivot);
        vec("size", t.sizeDelta);
        Vec2 scale{1, 1};
        vec("scale", scale);
        t.localScale = {scale.x, scale.y, 1};
        t.localRotationZ = j.value("rotation", 0.0f);
        if (j.contains("pos")) {
            vec("pos", v);
            t.SetAnchoredPosition(v);
        } else {
            t.SetAnchoredPosition({0, 0});
        }
        t.localPosition.z = j.value("z", 0.0f);
        object->SetTag(j.value("tag", std::string()));
        if (j.value("survive", false)) engine_.DontDestroyOnLoad(object);

        if (auto cs = j.find("components"); cs != j.end()) {
            for (const auto& c : *cs) {
                const std::string type = c.value("type", std::string());
                const ComponentType* info = ComponentTypes::Find(type);
                if (!info) {
                    errors_.push_back(where + ": unknown component type \"" + type + "\"");
                    continue;
                }
                Component* component = object->AddComponent(info->create());
                if (c.contains("enabled") && c["enabled"].is_boolean()) component->SetEnabled(c["enabled"].get<bool>());
                pending_.push_back({component, &c, object->Path()});
            }
        }
        if (auto cs = j.find("children"); cs != j.end())
            for (const auto& child : *cs) Build(child, object);
        // Inactive after its children exist, so their flags follow.
        if (!j.value("active", true)) object->SetActive(false);
        return object;
    }

    void ResolveFields() {
        for (const Pending& p : pending_) {
            JsonFieldReader reader(engine_, *p.data,
                                   "scene " + scene_ + ", object " + p.objectPath + ", " + std::string(p.component->TypeName()),
                                   errors_);
            p.component->Fields(reader);
            reader.CheckUnused();
        }
    }

private:
    Engine& engine_;
    const std::string& scene_;
    std::vector<std::string>& errors_;
    std::vector<Pending> pending_;
};

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}
SceneLoader::~SceneLoader() = default;

bool SceneLoader::ReadBuildList(std::vector<std::string>& out, std::string* error) {
    out.clear();
    auto text = Resources::Get().LoadText("scenes/build", ResourceKind::Data);
    if (!text) {
        if (error) *error = "scenes/build.json: not found in any resource root";
        return false;
    }
    const json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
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
    auto parsed = std::make_unique<Parsed>();
    parsed->name = std::string(name);
    parsed->file = "scenes/" + parsed->name + ".json";
    auto text = Resources::Get().LoadText("scenes/" + parsed->name, ResourceKind::Data);
    if (!text) {
        if (errors) *errors = parsed->file + ": not found in any resource root";
        return false;
    }
    parsed->document = json::parse(*text, nullptr, false);
    if (parsed->document.is_discarded()) {
        if (errors) *errors = parsed->file + ": not valid JSON";
        return false;
    }
    if (!parsed->document.is_object() || !parsed->document.contains("objects") || !parsed->document["objects"].is_array()) {
        if (errors) *errors = parsed->file + ": expected {\"objects\": [...]}";
        return false;
    }
    parsed_ = std::move(parsed);
    return true;
}

bool SceneLoader::Instantiate(std::string* errors) {
    if (!parsed_) return false;
    std::vector<std::string> problems;
    Builder builder(engine_, parsed_->name, problems);
    std::vector<GameObject*> roots;
    engine_.lifecycleSuspended_ = true;  // nothing wakes before every field is set
    for (const auto& o : parsed_->document["objects"]) roots.push_back(builder.Build(o, nullptr));
    builder.ResolveFields();
    engine_.lifecycleSuspended_ = false;
    for (GameObject* root : roots) engine_.WakeTree(*root);
    if (errors) *errors = Join(problems);
    return problems.empty();
}
