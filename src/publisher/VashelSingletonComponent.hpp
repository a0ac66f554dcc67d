// Base of the publisher's managers: one instance per run, found or made on first use on an object
// named after the type that survives scene loads.
#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

template <class T>
class VashelSingletonComponent : public Component {
public:
    // The existing T of the running engine, or a new one on its own surviving object.
    static T& Instance() {
        if (cached_ && !cached_->destroyed() && &cached_->gameObject().engine() == Engine::TryCurrent()) return *cached_;
        Engine& engine = Engine::Current();
        cached_ = nullptr;
        for (GameObject* root : engine.roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                cached_ = found;
                return *found;
            }
        }
        GameObject* object = engine.CreateObject(std::string(T::kTypeName));
        engine.DontDestroyOnLoad(object);
        cached_ = object->AddComponent<T>();
        return *cached_;
    }
    static T& GetInstance() { return Instance(); }

    virtual void Dispose() {}

protected:
    VashelSingletonComponent() = default;
    ~VashelSingletonComponent() override {
        if (cached_ == this) cached_ = nullptr;
    }

private:
    static inline T* cached_ = nullptr;
};
