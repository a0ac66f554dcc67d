// The frame loop, object lifetimes and scene changes.
#include "platform/Engine.hpp"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/RunState.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "platform/TriggerContacts.hpp"

namespace {

// Clears what the fields of remaining components hold of the objects being freed.
class ForgetFreed final : public FieldVisitor {
public:
    explicit ForgetFreed(const std::unordered_set<const GameObject*>& freed) : freed_(freed) {}
    void Forget(GameObject*& o) const {
        if (o && freed_.count(o)) o = nullptr;
    }
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, Vec2&) override {}
    void Field(std::string_view, Vec3&) override {}
    void Field(std::string_view, Color&) override {}
    void Field(std::string_view, const Image*&) override {}
    void Field(std::string_view, std::vector<const Image*>&) override {}
    void Field(std::string_view, std::vector<std::string>&) override {}
    void Field(std::string_view, GameObject*& value) override { Forget(value); }
    void Field(std::string_view, std::vector<GameObject*>& value) override {
        for (GameObject*& o : value) Forget(o);
    }
    void Field(std::string_view, CallList& calls) override {
        for (BoundCall& call : calls) {
            if (call.target && freed_.count(&call.target->gameObject())) call.target = nullptr;
            if (auto* o = std::get_if<GameObject*>(&call.argument)) Forget(*o);
        }
    }
    void ComponentField(std::string_view, std::string_view, Component*& value) override {
        if (value && freed_.count(&value->gameObject())) value = nullptr;
    }

private:
    const std::unordered_set<const GameObject*>& freed_;
};

}  // namespace

Engine::Engine()
    : run_(RunState::Current()), input_(std::make_unique<PointerInput>(*this)), triggers_(std::make_unique<TriggerContacts>()) {
    run_.engines.push_back(this);
}

Engine::~Engine() {
    // Every object ends with its callbacks; a scene load they request has no engine left to load into.
    for (GameObject* root : std::vector<GameObject*>(roots_)) Destroy(root);
    for (Running& s : sequences_)
        if (s.handle) s.handle.destroy();
    auto& engines = run_.engines;
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

Engine& Engine::Current() {
    auto& engines = RunState::Current().engines;
    assert(!engines.empty() && "no engine is running");
    return *engines.back();
}

Engine* Engine::TryCurrent() {
    auto& engines = RunState::Current().engines;
    return engines.empty() ? nullptr : engines.back();
}

// --- objects ---

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent && parent->destroyed_) {
        // Under an ended object (its OnDestroy making an effect, say): ended at once, out of the tree,
        // freed with its scene.
        Log::Error("CreateObject: " + object->name() + " under the destroyed object " + parent->name() + " ends at once");
        object->activeInHierarchy_ = false;
        object->destroyed_ = true;
        object->lifetime_.End();
        ++destroyedUnfreed_;
    } else if (parent) {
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
    // Marked first, so callbacks below that destroy it again (through a parent), reactivate or move it
    // find it gone. Children end first, then the object; it leaves the tree at once.
    object->destroyed_ = true;
    object->lifetime_.End();
    ++destroyedUnfreed_;
    for (GameObject* child : std::vector<GameObject*>(object->children_)) Destroy(child);
    if (object->activeInHierarchy_) {
        object->activeInHierarchy_ = false;
        DisableTree(*object);
    }
    // OnDisable and OnDestroy may add components; walk by index, ending those too.
    for (size_t i = 0; i < object->components_.size(); ++i) EndComponent(*object->components_[i]);
    tweens_.Kill(*object);
    object->DetachFromParent();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->survivesSceneLoads_ = true;
}

GameObject* Engine::Find(std::string_view path) const { return FindAmong(roots_, path); }

GameObject* Engine::FindAmong(const std::vector<GameObject*>& roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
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
    // Awake may add, remove or reorder children: walk a snapshot, skipping those that left. Children
    // added meanwhile woke as their components were added.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children)
        if (child->parent_ == &object) WakeTree(*child);
}

void Engine::AwakeAndEnable(GameObject& object) {
    if (lifecycleSuspended_) return;
    const Busy busy(*this);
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
    const Busy busy(*this);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy_) return;  // an OnDisable activated it again
        Component& c = *object.components_[i];
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

void Engine::EndComponent(Component& component) {
    if (component.destroyed_) return;
    const Busy busy(*this);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    if (component.awoken_) component.OnDestroy();
    component.destroyed_ = true;
    component.lifetime_.End();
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
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        c->FixedUpdate();
    }
    triggers_->Step();
}

void Engine::ApplicationFocus(bool hasFocus) {
    const Busy busy(*this);
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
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
    ++startedWork_;
    Resume(handle);  // runs at once up to its first wait
}

bool Engine::Resume(Sequence::Handle handle) {
    // A sequence may end itself, or the one that started it (destroying their owner stops both); a
    // sequence is freed only once it has suspended again.
    const Busy busy(*this);
    resuming_.push_back({handle, false});
    const bool alive = Sequence::Step(handle);
    const bool stopped = resuming_.back().stopped;
    resuming_.pop_back();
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
        auto running = std::find_if(resuming_.begin(), resuming_.end(), [&](const Resuming& r) { return r.handle == handle; });
        if (running != resuming_.end()) {
            running->stopped = true;  // freed when it suspends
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
    delayed_.push_back({&owner, &operation, std::move(argument), Time::time() + seconds, {}});
    ++startedWork_;
}

void Engine::Invoke(Component& owner, std::function<void()> call, float seconds) {
    delayed_.push_back({&owner, nullptr, std::monostate{}, Time::time() + seconds, std::move(call)});
    ++startedWork_;
}

void Engine::RunInvokes() {
    const size_t count = delayed_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!delayed_[i].owner || delayed_[i].due > Time::time() + 1e-6) continue;
        Component* owner = delayed_[i].owner;
        if (!owner->gameObject().activeInHierarchy()) continue;
        delayed_[i].owner = nullptr;
            const Operation* operation = delayed_[i].operation;
        const BindArg argument = delayed_[i].argument;  // the call may add delayed calls
        if (operation) {
            operation->call(*owner, argument);
        } else {
            const std::function<void()> call = std::move(delayed_[i].call);
            call();
        }
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.owner; }),
                   delayed_.end());
}

// --- frame ---

void Engine::Frame(float seconds) {
    Time::deltaTime() = std::clamp(seconds, 0.0f, Time::maximumDeltaTime);
    Time::time() += Time::deltaTime();
    ++Time::frameCount();
    {
        const Busy busy(*this);
        RunStarts();
        fixedAccumulator_ += Time::deltaTime();
        while (fixedAccumulator_ + 1e-5f >= Time::fixedDeltaTime) {
            fixedAccumulator_ -= Time::fixedDeltaTime;
            FixedStep();
        }
        RunStarts();
        RunUpdates();
        RunSequences();
        RunInvokes();
        tweens_.Update(Time::deltaTime());
        // Contacts are checked after every fixed step, as physics does, and once more here: updates,
        // sequences, tweens and drags move objects after the fixed steps, and a frame shorter than the
        // fixed step runs none, yet a contact they make is reported in the frame it happens.
        triggers_->Step();
    }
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
    // Objects destroyed during the frame are freed now, when no engine call is running above us;
    // handles to them read empty since they were destroyed.
    if (destroyedUnfreed_ > 0 && busy_ == 0) FreeDestroyed();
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
    // The ending scene's OnDestroy calls may make new roots: those end in the next pass. A chain that
    // never stops making them is cut off, its last roots kept alive rather than freed under the engine.
    constexpr int kMostPasses = 16;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool ended = false;
        for (GameObject* root : std::vector<GameObject*>(roots_)) {
            if (root->survivesSceneLoads_ || root->destroyed_) continue;
            Destroy(root);
            ended = true;
        }
        if (!ended) break;
    }
    if (std::any_of(roots_.begin(), roots_.end(), [](const GameObject* r) { return !r->survivesSceneLoads_; }))
        Log::Error("UnloadScene: OnDestroy calls keep making objects; the last ones stay");
    input_->Reset();
    FreeDestroyed();
}

void Engine::FreeDestroyed() {
    // Free the ended objects and what was made under them; the tree that is left stays.
    auto survives = [](const GameObject* o) {
        while (o->parent_) o = o->parent_;
        return !o->destroyed_;
    };
    std::vector<std::unique_ptr<GameObject>> kept;
    kept.reserve(objects_.size());
    std::unordered_set<const GameObject*> freed;
    for (auto& o : objects_) {
        if (survives(o.get())) {
            kept.push_back(std::move(o));
        } else {
            freed.insert(o.get());
        }
    }
    // What the fields of the remaining components hold of the freed objects (a controller's targets,
    // its buttons' calls and object arguments) is cleared, so nothing points at freed memory.
    ForgetFreed forget(freed);
    for (const auto& o : kept)
        for (const auto& c : o->components_)
            if (!c->destroyed_) c->Fields(forget);
    for (Delayed& d : delayed_)
        if (auto* o = std::get_if<GameObject*>(&d.argument)) forget.Forget(*o);
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                      components_.end());
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [](Component* c) { return c->destroyed_; }),
                   toStart_.end());
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](const Running& s) { return !s.handle; }),
                     sequences_.end());
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.owner; }),
                   delayed_.end());
    objects_ = std::move(kept);
    destroyedUnfreed_ = 0;
}

GameObject* Engine::Instantiate(std::string_view templatePath) {
    SceneLoader loader(*this);
    std::string errors;
    GameObject* root = loader.ParseTemplate(templatePath, &errors) ? loader.InstantiateTemplate(&errors) : nullptr;
    if (!errors.empty()) Log::Error(errors);
    return root;
}

bool Engine::LoadSceneNow(std::string_view name, std::string* errors) {
    if (busy_ > 0) {
        Log::Error("LoadSceneNow(\"" + std::string(name) + "\") from a callback; the scene loads at the end of the frame");
        pendingScene_ = std::string(name);
        return true;
    }
    SceneLoader loader(*this);
    if (!loader.Parse(name, errors)) return false;  // a broken file leaves the current scene
    const Busy busy(*this);  // the callbacks of both scenes may ask for yet another one
    UnloadScene();
    activeScene_ = std::string(name);
    const bool ok = loader.Instantiate(errors);
    Trace::Emit("scene", {{"name", activeScene_}});
    for (size_t i = 0; i < sceneListeners_.size(); ++i) sceneListeners_[i](activeScene_);
    return ok;
}
