// The registry of component types: a factory and the bound operations of each type, by name.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Bindings.hpp"

class Component;

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    OperationTable operations;
};

class ComponentTypes {
public:
    // Registers T under T::kTypeName (again: the same entry) and returns its operation table.
    template <class T>
    static OperationTable& Register() {
        return Add(std::string(T::kTypeName), [] { return std::unique_ptr<Component>(new T()); }).operations;
    }
    static const ComponentType* Find(std::string_view name);
    // "Type.Operation" → the operation, or nullptr.
    static const Operation* FindOperation(std::string_view qualifiedName);

private:
    static ComponentType& Add(std::string name, std::function<std::unique_ptr<Component>()> create);
};

// Registers the engine's built-in components (Image, Text, Button, …).
void RegisterPlatformTypes();
