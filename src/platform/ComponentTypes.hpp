// The registry of component types: a factory and the bound operations of each type, by name. It is a table
// of the program's code, not of a run: each type adds itself (where it is defined, or from its layer's
// Register… function) and every run and test of the process reads the same table. An entry never changes
// once made: registering a type again, or binding the same member again, changes nothing, so what a run has
// found (a scene's bound calls hold their operations) stays as it was whatever registers later; another
// class under a type's name, or another member under an operation's, is an error (std::logic_error) at
// the registration. A test's own types add entries of their own names that no shipped scene uses.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/Bindings.hpp"

class Component;

struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;  // the class registered under the name
    std::function<std::unique_ptr<Component>()> create;
    OperationTable operations;
};

class ComponentTypes {
public:
    // Registers T under T::kTypeName (again: the same entry, unchanged) and returns its operation table.
    template <class T>
    static OperationTable& Register() {
        return Add(std::string(T::kTypeName), typeid(T), [] { return std::unique_ptr<Component>(new T()); }).operations;
    }
    static const ComponentType* Find(std::string_view name);
    // "Type.Operation" → the operation, or nullptr.
    static const Operation* FindOperation(std::string_view qualifiedName);

private:
    static ComponentType& Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> create);
};

// Registers the engine's built-in components (Image, Text, Button, …).
void RegisterPlatformTypes();
