// Component state changes and the sequence and delayed-call entry points.
#include "platform/Component.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->engine().AwakeAndEnable(*owner_);
    } else if (enabledCalled_) {
        const Engine::Busy busy(owner_->engine());
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::StartSequence(Sequence sequence) {
    if (destroyed_) return;
    owner_->engine().StartSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() { owner_->engine().StopSequences(*this); }

void Component::Invoke(std::string_view name, float seconds) { Invoke(name, seconds, std::monostate{}); }

void Component::Invoke(std::string_view name, float seconds, BindArg argument) {
    if (destroyed_) return;  // an ended component runs nothing, as its sequences do not
    const ComponentType* type = ComponentTypes::Find(TypeName());
    const Operation* operation = type ? type->operations.Find(name) : nullptr;
    if (!operation) {
        Log::Error("Invoke: " + std::string(TypeName()) + " has no operation " + std::string(name));
        return;
    }
    owner_->engine().Invoke(*this, *operation, std::move(argument), seconds);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    if (destroyed_ || !call) return;
    owner_->engine().Invoke(*this, std::move(call), seconds);
}

void RunCalls(const CallList& calls) {
    // A call may add or remove calls of the same list (a one-shot handler); run the list as it was.
    const CallList snapshot = calls;
    for (const BoundCall& call : snapshot) {
        if (!call.target || call.target->destroyed() || !call.operation) continue;
        call.operation->call(*call.target, call.argument);
    }
}
