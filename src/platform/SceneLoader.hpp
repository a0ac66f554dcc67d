// Reads a scene file ("scenes/<name>.json") and builds its object tree: objects first, then fields
// and bound calls resolved by object path, then the lifecycle (awake and enable, parents first).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class GameObject;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader();

    // Names of the scenes in build order from "scenes/build.json".
    static bool ReadBuildList(std::vector<std::string>& out, std::string* error);

    // Reads and parses the scene file; nothing changes in the engine.
    bool Parse(std::string_view name, std::string* errors);
    // Builds the parsed scene into the engine. Every unresolved field, path, binding or image is an
    // error naming the scene, object and field; the rest of the scene is still built.
    bool Instantiate(std::string* errors);

    // An authored template: a file of the scene format at a resource path ("CommonView/UI/Prefabs/X"),
    // whose objects join the running scene in front of everything. Null when nothing could be built.
    bool ParseTemplate(std::string_view resourcePath, std::string* errors);
    GameObject* InstantiateTemplate(std::string* errors);

private:
    struct Parsed;
    bool ParseFile(std::string_view name, std::string_view resourcePath, std::string* errors);
    bool Build(std::string* errors, bool behindSurvivors, std::vector<GameObject*>* builtRoots);
    Engine& engine_;
    std::unique_ptr<Parsed> parsed_;
};
