// The running engine: the active scene and the objects that survive scene loads, the frame loop
// (fixed steps, updates, sequences, delayed calls, tweens), pointer input and deferred scene loads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bindings.hpp"
#include "platform/Sequence.hpp"
#include "platform/Tween.hpp"

class GameObject;
class Component;
class PointerInput;
class TriggerContacts;
class RunState;
struct Operation;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the current run (the most recently created one that still exists); a scratch engine
    // (the content check's) ends without orphaning the game's.
    static Engine& Current();
    static Engine* TryCurrent();

    // The run it belongs to (clock, device, resources, settings, audio, the game's parts).
    RunState& run() const { return run_; }

    // --- objects ---
    // A new active object in front of its siblings: a child of `parent`, or a root of the active scene.
    // Under a destroyed parent it ends at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Ends the object and its children at once (OnDisable, OnDestroy; they leave the tree); handles to
    // them read empty from now on. They are freed at the end of the frame.
    void Destroy(GameObject* object);
    // Builds an authored template (a file of the scene format at a resource path) into the running scene,
    // in front of everything. Its first root object, or null with the problems logged.
    GameObject* Instantiate(std::string_view templatePath);
    // The root object (with its children) stays when another scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // In drawing order: the loaded scene's roots, the survivors, then the roots made since.
    const std::vector<GameObject*>& roots() const { return roots_; }
    // The frontmost-in-tree-order object at a path "A/B/C" (first segment a root name), active or not.
    GameObject* Find(std::string_view path) const;
    // The same lookup among the given roots only.
    static GameObject* FindAmong(const std::vector<GameObject*>& roots, std::string_view path);
    // The first object (depth first, drawing order) with that name, active only unless asked.
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;

    // --- scenes ---
    // Names of the scenes in build order (from "scenes/build.json").
    const std::vector<std::string>& buildScenes() const;
    bool HasScene(std::string_view name) const;
    // Requests a load at the end of this frame. An unknown scene is logged and changes nothing.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads at once (start-up, tests). Returns false with the errors joined when the scene is broken.
    // Called from a callback (a frame, a pointer event, a lifecycle call, a sequence), whose callers
    // still use the old scene's objects, it is logged and waits for the end of the frame as LoadScene does.
    bool LoadSceneNow(std::string_view name, std::string* errors = nullptr);
    const std::string& activeSceneName() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Called after every scene load with the scene's name.
    void OnSceneLoaded(std::function<void(const std::string&)> listener);

    // --- time ---
    // One frame of `seconds` (capped): fixed steps, updates, sequences, delayed calls, tweens, end of frame.
    void Frame(float seconds);

    // Tells every active component that the application gained or lost focus (between frames).
    void ApplicationFocus(bool hasFocus);

    // --- services ---
    TweenSystem& tweens() { return tweens_; }
    PointerInput& input() { return *input_; }
    TriggerContacts& triggers() { return *triggers_; }

    // --- used by components ---
    void StartSequence(Component& owner, Sequence sequence);
    void StopSequences(Component& owner);
    void Invoke(Component& owner, const Operation& operation, BindArg argument, float seconds);
    void Invoke(Component& owner, std::function<void()> call, float seconds);
    size_t runningSequenceCount() const;
    // Sequences, delayed calls and tweens started so far, ever rising: work that will change the screen.
    uint64_t startedWorkCount() const { return startedWork_ + tweens_.MadeCount(); }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneLoader;
    friend class PointerInput;
    // Marks a stretch in which the engine calls components, so no scene may be freed under its callers.
    struct Busy {
        explicit Busy(Engine& e) : engine(e) { ++engine.busy_; }
        ~Busy() { --engine.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        Engine& engine;
    };
    void Register(Component& component);
    void AwakeAndEnable(GameObject& object);
    void WakeTree(GameObject& object);  // the object and its active descendants, parents first
    void DisableTree(GameObject& object);
    void EndComponent(Component& component);
    void RunStarts();
    void FixedStep();
    void RunUpdates();
    void RunSequences();
    bool Resume(Sequence::Handle handle);  // false once the sequence ended or was stopped
    void RunInvokes();
    void EndOfFrame();
    void UnloadScene();
    void FreeDestroyed();
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);

    struct Running {
        Component* owner;
        Sequence::Handle handle;
    };
    struct Delayed {
        Component* owner;
        const Operation* operation;  // none: `call`
        BindArg argument;
        double due;
        std::function<void()> call = {};
    };
    struct Resuming {
        Sequence::Handle handle;
        bool stopped;  // stopped while running: freed once it suspends
    };

    RunState& run_;  // the run it belongs to
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene and the survivors
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;                // live components in creation order
    std::vector<Component*> toStart_;
    std::vector<Running> sequences_;
    std::vector<Delayed> delayed_;
    std::vector<std::function<void(const std::string&)>> sceneListeners_;
    TweenSystem tweens_;
    std::unique_ptr<PointerInput> input_;
    std::unique_ptr<TriggerContacts> triggers_;
    mutable std::vector<std::string> buildScenes_;
    mutable bool buildScenesRead_ = false;
    std::string activeScene_;
    std::string pendingScene_;
    float fixedAccumulator_ = 0;
    bool componentsDirty_ = false;
    bool lifecycleSuspended_ = false;  // while a scene is being built
    int busy_ = 0;                     // open Busy stretches
    uint64_t startedWork_ = 0;         // sequences and delayed calls started
    int destroyedUnfreed_ = 0;         // objects destroyed since the last free
    std::vector<Resuming> resuming_;   // the sequences being resumed now, outermost first
};
