// Component type registry.
#include "platform/ComponentTypes.hpp"

#include <map>
#include <stdexcept>

namespace {
// The table is built on the first call, so a type that registers during static initialisation
// still finds it ready. The transparent std::less<> lets Find search by string_view without
// building a string.
std::map<std::string, ComponentType, std::less<>>& Registry() {
    static std::map<std::string, ComponentType, std::less<>> registry;
    return registry;
}
}  // namespace

ComponentType& ComponentTypes::Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> create) {
    auto& registry = Registry();
    if (const auto known = registry.find(name); known != registry.end()) {
        if (*known->second.type != type)
            throw std::logic_error("the component type " + name + " is registered by two classes");
        return known->second;
    }
    // Map nodes never move, so references and pointers to this entry stay valid as later types are
    // added.
    ComponentType& entry = registry[name];
    entry.name = name;
    entry.type = &type;
    entry.create = std::move(create);
    // Moved last, because the lines above still read the name.
    entry.operations.owner = std::move(name);
    return entry;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

// Splits at the first dot: "Door.Open.Fast" looks up type "Door", then operation "Open.Fast".
const Operation* ComponentTypes::FindOperation(std::string_view qualifiedName) {
    const auto dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const ComponentType* type = Find(qualifiedName.substr(0, dot));
    return type ? type->operations.Find(qualifiedName.substr(dot + 1)) : nullptr;
}

