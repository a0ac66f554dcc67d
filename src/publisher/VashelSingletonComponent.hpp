// Base of the publisher's managers: one instance per run, found or made on first use on an object
// named after the type that survives scene loads.
#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/RunState.hpp"

template <class T>
class VashelSingletonComponent : public Component {
public:
    // The existing T of the running engine, or a new one on its own surviving object.
    static T& Instance() {
        if (T* cached = cached_().get(); cached && &cached->gameObject().engine() == Engine::TryCurrent()) return *cached;
        Engine& engine = Engine::Current();
        for (GameObject* root : engine.roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                cached_() = found;
                return *found;
            }
        }
        GameObject* object = engine.CreateObject(std::string(T::kTypeName));
        engine.DontDestroyOnLoad(object);
        T* made = object->AddComponent<T>();
        cached_() = made;
        return *made;
    }
    static T& GetInstance() { return Instance(); }

    virtual void Dispose() {}

protected:
    VashelSingletonComponent() = default;

private:
    // Kept by the run, so a new run starts from these.
    struct RunValues {
        Handle<T> cached_;
    };
    static Handle<T>& cached_() { return RunState::Current().Part<RunValues>().cached_; }
};
