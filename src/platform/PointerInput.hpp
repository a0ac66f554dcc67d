// Pointer input: press, move and release at canvas points become pointer events (press, click,
// begin drag, drag, end drag, drop, release) for the frontmost hit-testable object and its parents.
#pragma once
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Vec.hpp"

class Engine;
class GameObject;
class Component;
struct PointerEvent;

class PointerInput {
public:
    // Movement (canvas units) from the press point after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit PointerInput(Engine& engine) : engine_(engine) {}

    void Press(Vec2 canvasPoint);
    void Move(Vec2 canvasPoint);
    void Release(Vec2 canvasPoint);

    bool held() const { return held_; }
    bool dragging() const { return dragging_; }
    Vec2 position() const { return position_; }

    // Every active, hit-testable graphic under the point, front to back.
    void RaycastAll(Vec2 canvasPoint, std::vector<GameObject*>& out) const;
    GameObject* Raycast(Vec2 canvasPoint) const;
    // The frontmost hit outside `overlay` and its children: what lies beneath it.
    GameObject* RaycastBeneath(Vec2 canvasPoint, const GameObject& overlay) const;

    // Called by a press handler of `overlay`: the press in progress leaves it for what lies beneath it, which
    // gets the press now and the rest of the gesture (click, drag, release) as if the overlay were not there.
    void PassPressThrough(const GameObject& overlay);

    // Forgets a press in progress (a scene load ended its objects).
    void Reset();

private:
    GameObject* FindHandler(GameObject* hit, unsigned handler) const;
    void Send(GameObject* target, unsigned handler, const PointerEvent& event) const;

    Engine& engine_;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
    // A press's targets may be destroyed (and freed) before the release.
    Handle<GameObject> pressTarget_;
    Handle<GameObject> clickTarget_;
    Handle<GameObject> dragTarget_;
    bool pressCanDrag_ = false;  // a move still becomes a drag (and no click) when the drag target went
    mutable std::vector<GameObject*> hits_;
};
