// Components: behaviour attached to a game object, with the engine's lifecycle.
//
// Lifecycle, in this order: Awake (once, when the object is first active), OnEnable, Start (once,
// before the first Update, only while active and enabled), Update each frame, FixedUpdate each
// fixed step, OnDisable, OnDestroy. A deactivated object's components get no updates and their
// sequences and delayed calls wait; destroying the object ends them.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fields.hpp"
#include "platform/Handle.hpp"
#include "platform/Sequence.hpp"
#include "platform/Vec.hpp"

class GameObject;
class Engine;
class Collider2D;

struct PointerEvent {
    Vec2 position;       // canvas point now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event
    GameObject* hit = nullptr;  // the frontmost object under the pointer
};

// Which pointer handlers a component implements (it receives only those).
enum PointerHandler : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kBeginDrag = 1u << 3,
    kDrag = 1u << 4,
    kEndDrag = 1u << 5,
    kDrop = 1u << 6,
};

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual std::string_view TypeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    const Lifetime& lifetime() const { return lifetime_; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Fixed steps are where things move step by step (movers, scrolls).
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer handlers; PointerHandlers() says which ones are implemented.
    virtual unsigned PointerHandlers() const { return 0; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}

    // The application gained or lost the player's focus (the window, or the app going to the background).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // Trigger contacts between rectangle colliders.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // The fields a scene file may set, visited by the loader, the dump and the content check.
    virtual void Fields(FieldVisitor&) {}
    // The names of the scene objects this component finds by name when it wakes (a stage script's
    // pictures); the content check reports each one its scene lacks.
    virtual void NamesFound(std::vector<std::string_view>&) const {}

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    void StartSequence(Sequence sequence);
    void StopAllSequences();
    // Runs this component's bound operation `name` after `seconds` of game time.
    void Invoke(std::string_view name, float seconds);
    void Invoke(std::string_view name, float seconds, BindArg argument);
    // Runs `call` after `seconds` of game time, as a delayed call of this component: it waits while the
    // object is inactive and is dropped when the component ends, so it never runs on an ended component.
    void CallLater(float seconds, std::function<void()> call);

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    Lifetime lifetime_;
};
