// Game objects: activation, hierarchy and components.
#include "platform/GameObject.hpp"

#include <algorithm>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

// Keeps a tree of objects in which one is active only when its own switch and its parent's state
// both allow it. SetActive and SetParent end in RefreshActiveInHierarchy, which walks down the
// tree and has the engine wake or disable what changed. Child links are plain pointers, while
// components are owned by their object. Moving takes an object out of its parent's list or the
// engine's roots before it joins the other.
GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only the switch changes,
    // and it takes effect when the parent wakes.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_ || destroyed_) return;
    activeInHierarchy_ = now;
    // The callbacks below may add, remove or reorder children and switch this object again: children are
    // walked from a snapshot, skipping those that left, each told this object's state at that moment.
    const std::vector<GameObject*> children = children_;
    if (now) {
        // Parents wake before children.
        engine_.AwakeAndEnable(*this);
        for (GameObject* child : children)
            if (child->parent_ == this) child->RefreshActiveInHierarchy(activeInHierarchy_);
    } else {
        for (GameObject* child : children)
            if (child->parent_ == this) child->RefreshActiveInHierarchy(activeInHierarchy_);
        // A child's callback may have switched this object on again, and that nested call has
        // already woken it.
        if (!activeInHierarchy_) engine_.DisableTree(*this);
    }
}

void GameObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else {
        engine_.RemoveRoot(this);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_) return;
    if (parent && parent->destroyed_) {
        Log::Error("SetParent: " + Path() + " cannot move under the destroyed object " + parent->name());
        return;
    }
    // The walk starts at the new parent itself, so an object cannot become its own child either.
    // It runs before anything changes, so a refused move leaves the tree intact.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant");
            return;
        }
    }
    // Read while the old parent is still linked, then written back under the new one.
    const Vec2 world = transform.WorldPosition();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        engine_.AddRoot(this);
    }
    if (worldPositionStays) transform.SetWorldPosition(world);
    // Comes last because it can run callbacks, which then see the finished move.
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is the scene's order
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: with three siblings, index 3 becomes 2, the last place.
    // SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // "A/B" takes child A, then B below it. The first child of a name decides, with no return to a
    // later namesake; an empty path gives this object.
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->TypeName() == typeName && !c->destroyed()) return c.get();
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before Register and the waking below, which may already use it.
    c.owner_ = this;
    components_.push_back(std::move(component));
    engine_.Register(c);
    if (destroyed_) engine_.EndComponent(c);  // added to an ended object: it ends unseen, with it
    if (activeInHierarchy_) engine_.AwakeAndEnable(*this);
    return &c;
}
