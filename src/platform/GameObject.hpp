// Game objects: a named node of the scene tree with a rectangle transform and components.
// Sibling order is drawing order (later children in front).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RectTransform.hpp"

class Engine;

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    const Lifetime& lifetime() const { return lifetime_; }
    // Hidden behind a window stacked in front of it (StackedWindow): still active, but neither drawn nor hit.
    bool covered() const { return covered_; }
    void SetCovered(bool covered) { covered_ = covered; }

    GameObject* parent() const { return parent_; }
    // Moves this object to the end of `parent`'s children (nullptr: a root of its scene).
    // With worldPositionStays the object keeps its place on the canvas.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    const std::vector<GameObject*>& children() const { return children_; }
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by path "A/B/C" of child names (first match at each level).
    GameObject* Find(std::string_view path) const;
    std::string Path() const;  // "Root/Child/This"

    RectTransform transform{*this};

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        for (GameObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    void RefreshActiveInHierarchy(bool parentActive);
    void DetachFromParent();

    Engine& engine_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool covered_ = false;
    bool survivesSceneLoads_ = false;
    Lifetime lifetime_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
