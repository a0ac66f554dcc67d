// Serialisable fields of components: each component lists its fields once (Component::Fields) and the
// scene loader, the object dump and the content check visit them.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bindings.hpp"
#include "platform/Vec.hpp"

class Component;
class GameObject;
class Image;

// A resolved call of a bound operation, as a button click or a timeline signal runs it.
struct BoundCall {
    Component* target = nullptr;
    const Operation* operation = nullptr;
    BindArg argument;
    std::string name;  // "Type.Operation", for messages
};
using CallList = std::vector<BoundCall>;

// Runs each call in order; calls whose target was destroyed are skipped.
void RunCalls(const CallList& calls);

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, const Image*& value) = 0;
    virtual void Field(std::string_view name, std::vector<const Image*>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view name, GameObject*& value) = 0;
    virtual void Field(std::string_view name, std::vector<GameObject*>& value) = 0;
    virtual void Field(std::string_view name, CallList& value) = 0;

    // A reference to a component of type T on the object at a path.
    template <class T>
        requires std::derived_from<T, Component>
    void Field(std::string_view name, T*& value) {
        Component* found = value;
        ComponentField(name, T::kTypeName, found);
        value = static_cast<T*>(found);
    }
    virtual void ComponentField(std::string_view name, std::string_view typeName, Component*& value) = 0;
};
