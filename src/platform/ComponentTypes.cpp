// Component type registry.
#include "platform/ComponentTypes.hpp"

#include <map>

namespace {
// Built on first use, so types can register during static initialization in any order.
std::map<std::string, ComponentType, std::less<>>& Registry() {
    static std::map<std::string, ComponentType, std::less<>> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its factory but keeps the operations already bound. The
// reference stays valid as more types are added.
ComponentType& ComponentTypes::Add(std::string name, std::function<std::unique_ptr<Component>()> create) {
    // Copies the name as the key, so it can be moved from on the next line.
    auto& entry = Registry()[name];
    entry.name = std::move(name);
    entry.create = std::move(create);
    return entry;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

// Splits at the first dot: "A.B.C" looks for the operation "B.C" of type A.
const Operation* ComponentTypes::FindOperation(std::string_view qualifiedName) {
    const auto dot = qualifiedName.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const ComponentType* type = Find(qualifiedName.substr(0, dot));
    return type ? type->operations.Find(qualifiedName.substr(dot + 1)) : nullptr;
}

