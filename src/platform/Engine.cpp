// The frame loop, object lifetimes and scene changes.
#include "platform/Engine.hpp"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "platform/TriggerContacts.hpp"

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine()
    : input_(std::make_unique<PointerInput>(*this)), triggers_(std::make_unique<TriggerContacts>()) {
    currentEngine = this;
}

Engine::~Engine() {
    for (GameObject* root : std::vector<GameObject*>(roots_)) Destroy(root);
    EndOfFrame();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::Current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

Engine* Engine::TryCurrent() { return currentEngine; }

// --- objects ---

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(object);
    }
    return object;
}

void Engine::AddRoot(GameObject* object) { roots_.push_back(object); }

void Engine::RemoveRoot(GameObject* object) { roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end()); }

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Children end first, then the object; it leaves the tree at once.
    for (GameObject* child : std::vector<GameObject*>(object->children_)) Destroy(child);
    if (object->activeInHierarchy_) {
        object->activeInHierarchy_ = false;
        DisableTree(*object);
    }
    for (auto& c : object->components_) EndComponent(*c);
    tweens_.Kill(*object);
    object->DetachFromParent();
    object->destroyed_ = true;
    toDestroy_.push_back(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->survivesSceneLoads_ = true;
}

GameObject* Engine::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
GameObject* FindInTree(GameObject* object, std::string_view name, bool includeInactive) {
    if (!includeInactive && !object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (GameObject* child : object->children())
        if (GameObject* found = FindInTree(child, name, includeInactive)) return found;
    return nullptr;
}
}  // namespace

GameObject* Engine::FindByName(std::string_view name, bool includeInactive) const {
    for (GameObject* root : roots_)
        if (GameObject* found = FindInTree(root, name, includeInactive)) return found;
    return nullptr;
}

// --- lifecycle ---

void Engine::Register(Component& component) { components_.push_back(&component); }

void Engine::WakeTree(GameObject& object) {
    if (!object.activeInHierarchy_) return;
    AwakeAndEnable(object);
    for (size_t i = 0; i < object.children_.size(); ++i) WakeTree(*object.children_[i]);
}

void Engine::AwakeAndEnable(GameObject& object) {
    if (lifecycleSuspended_) return;
    // Lifecycle calls may add components; walk by index.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_ || !object.activeInHierarchy_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && !c.enabledCalled_ && object.activeInHierarchy_ && !c.destroyed_) {
            c.enabledCalled_ = true;
            c.OnEnable();
            if (!c.started_) toStart_.push_back(&c);
        }
    }
}

void Engine::DisableTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

void Engine::EndComponent(Component& component) {
    if (component.destroyed_) return;
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    if (component.awoken_) component.OnDestroy();
    component.destroyed_ = true;
    StopSequences(component);
    for (auto& d : delayed_)
        if (d.owner == &component) d.owner = nullptr;
    componentsDirty_ = true;
}

void Engine::RunStarts() {
    // Start may create objects whose components start in the same pass.
    for (size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [](Component* c) { return c->started_ || c->destroyed_; }),
                   toStart_.end());
}

void Engine::FixedStep() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    triggers_->Step();
}

void Engine::RunUpdates() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

// --- sequences and delayed calls ---

void Engine::StartSequence(Component& owner, Sequence sequence) {
    if (!sequence.Valid()) return;
    Sequence::Handle handle = sequence.Release();
    sequences_.push_back({&owner, handle});
    Resume(handle);  // runs at once up to its first wait
}

bool Engine::Resume(Sequence::Handle handle) {
    // A sequence may end itself (destroying its owner stops its sequences); it is freed only once
    // it has suspended again.
    const Sequence::Handle outer = std::exchange(resuming_, handle);
    const bool stoppedBefore = std::exchange(resumingStopped_, false);
    const bool alive = Sequence::Step(handle);
    const bool stopped = std::exchange(resumingStopped_, stoppedBefore);
    resuming_ = outer;
    if (stopped || !alive) {
        for (auto& e : sequences_)
            if (e.handle == handle) e.handle = {};
        handle.destroy();
        return false;
    }
    return true;
}

void Engine::StopSequences(Component& owner) {
    for (auto& s : sequences_) {
        if (s.owner != &owner || !s.handle) continue;
        auto handle = std::exchange(s.handle, {});
        if (handle == resuming_) {
            resumingStopped_ = true;  // freed when it suspends
        } else {
            handle.destroy();
        }
    }
}

size_t Engine::runningSequenceCount() const {
    return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const Running& s) { return s.handle; }));
}

void Engine::RunSequences() {
    // Sequences started during this pass run from the next frame on (they already ran to their first wait).
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& s = sequences_[i];
        if (!s.handle || !s.owner->gameObject().activeInHierarchy()) continue;
        Resume(s.handle);
    }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](const Running& s) { return !s.handle; }),
                     sequences_.end());
}

void Engine::Invoke(Component& owner, const Operation& operation, BindArg argument, float seconds) {
    delayed_.push_back({&owner, &operation, std::move(argument), Time::time + seconds});
}

void Engine::RunInvokes() {
    const size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!delayed_[i].owner || delayed_[i].due > Time::time + 1e-6) continue;
        Component* owner = delayed_[i].owner;
        if (!owner->gameObject().activeInHierarchy()) continue;
        delayed_[i].owner = nullptr;
        const Operation* operation = delayed_[i].operation;
        const BindArg argument = delayed_[i].argument;  // the call may add delayed calls
        operation->call(*owner, argument);
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.owner; }),
                   delayed_.end());
}

// --- frame ---

void Engine::Frame(float seconds) {
    Time::deltaTime = std::clamp(seconds, 0.0f, Time::maximumDeltaTime);
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    RunStarts();
    fixedAccumulator_ += Time::deltaTime;
    while (fixedAccumulator_ + 1e-5f >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        FixedStep();
    }
    RunStarts();
    RunUpdates();
    RunSequences();
    RunInvokes();
    tweens_.Update(Time::deltaTime);
    triggers_->Step();
    EndOfFrame();
}

void Engine::EndOfFrame() {
    if (componentsDirty_) {
        components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                          components_.end());
        toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [](Component* c) { return c->destroyed_; }),
                       toStart_.end());
        componentsDirty_ = false;
    }
    // Destroyed objects stay allocated until their scene unloads, so references held during the
    // scene never dangle; they are out of the tree and every list.
    toDestroy_.clear();
    if (!pendingScene_.empty()) {
        const std::string name = std::exchange(pendingScene_, {});
        std::string errors;
        if (!LoadSceneNow(name, &errors)) Log::Error(errors);
    }
}

// --- scenes ---

const std::vector<std::string>& Engine::buildScenes() const {
    if (!buildScenesRead_) {
        buildScenesRead_ = true;
        std::string error;
        if (!SceneLoader::ReadBuildList(buildScenes_, &error)) Log::Error(error);
    }
    return buildScenes_;
}

bool Engine::HasScene(std::string_view name) const {
    const auto& scenes = buildScenes();
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

int Engine::activeSceneBuildIndex() const {
    const auto& scenes = buildScenes();
    auto it = std::find(scenes.begin(), scenes.end(), activeScene_);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: there is no scene named \"" + std::string(name) + "\" in scenes/build.json");
        return;
    }
    pendingScene_ = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    const auto& scenes = buildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("LoadScene: there is no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = scenes[buildIndex];
}

void Engine::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    sceneListeners_.push_back(std::move(listener));
}

void Engine::UnloadScene() {
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (!root->survivesSceneLoads_) Destroy(root);
    input_->Reset();
    // Free what belongs to the old scene; survivors and their descendants stay.
    auto survives = [](const GameObject* o) {
        while (o->parent_) o = o->parent_;
        return o->survivesSceneLoads_ && !o->destroyed_;
    };
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& o : objects_) {
        if (survives(o.get())) {
            kept.push_back(std::move(o));
        }
    }
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                      components_.end());
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [](Component* c) { return c->destroyed_; }),
                   toStart_.end());
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](const Running& s) { return !s.handle; }),
                     sequences_.end());
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.owner; }),
                   delayed_.end());
    objects_ = std::move(kept);
    toDestroy_.clear();
}

bool Engine::LoadSceneNow(std::string_view name, std::string* errors) {
    SceneLoader loader(*this);
    if (!loader.Parse(name, errors)) return false;  // a broken file leaves the current scene
    UnloadScene();
    activeScene_ = std::string(name);
    const bool ok = loader.Instantiate(errors);
    Trace::Emit("scene", {{"name", activeScene_}});
    for (size_t i = 0; i < sceneListeners_.size(); ++i) sceneListeners_[i](activeScene_);
    return ok;
}
