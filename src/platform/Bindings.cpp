// Operation tables.
#include "platform/Bindings.hpp"

#include <stdexcept>

#include "platform/Log.hpp"

// Both maps are filled together, so finding the name in members_ means operations_ holds it too.
// Repeating a binding keeps the first kind and call, and the table is returned so that Bind calls
// can be chained.
OperationTable& OperationTable::Add(std::string name, BindArgKind kind, std::string member,
                                    std::function<void(Component&, const BindArg&)> call) {
    if (const auto known = members_.find(name); known != members_.end()) {
        if (known->second != member)
            throw std::logic_error("the operation " + owner + "." + name + " is bound to two members");
        return *this;
    }
    // The name is copied here and moved only on the next line; in the other order this map would
    // get a moved-from key.
    members_.emplace(name, std::move(member));
    operations_.emplace(std::move(name), Operation{kind, std::move(call)});
    return *this;
}

// The pointer stays good while the table lives, since later additions do not move a std::map's
// entries. An unknown name gives null.
const Operation* OperationTable::Find(std::string_view name) const {
    auto it = operations_.find(name);
    return it == operations_.end() ? nullptr : &it->second;
}

// On a refusal out keeps its old value, except for None, which clears out before looking at given.
// So given and out must be separate objects.
bool ConvertBindArg(const BindArg& given, BindArgKind wanted, BindArg& out) {
    switch (wanted) {
        case BindArgKind::None:
            out = std::monostate{};
            return std::holds_alternative<std::monostate>(given);
        case BindArgKind::Int:
            if (!std::holds_alternative<int>(given)) return false;
            out = given;
            return true;
        case BindArgKind::Float:
            // The bound call reads the argument with std::get<float>, which throws on an int, so 3
            // is stored as 3.0f. The reverse is refused: a float never serves an int operation.
            if (auto* i = std::get_if<int>(&given)) {
                out = static_cast<float>(*i);
                return true;
            }
            if (!std::holds_alternative<float>(given)) return false;
            out = given;
            return true;
        case BindArgKind::String:
            if (!std::holds_alternative<std::string>(given)) return false;
            out = given;
            return true;
        case BindArgKind::Bool:
            if (!std::holds_alternative<bool>(given)) return false;
            out = given;
            return true;
        case BindArgKind::Object:
            if (!std::holds_alternative<GameObject*>(given)) return false;
            out = given;
            return true;
    }
    return false;
}

std::string_view BindArgKindName(BindArgKind kind) {
    switch (kind) {
        case BindArgKind::None: return "no argument";
        case BindArgKind::Int: return "an int";
        case BindArgKind::Float: return "a float";
        case BindArgKind::String: return "a string";
        case BindArgKind::Bool: return "a bool";
        case BindArgKind::Object: return "an object path";
    }
    return "?";
}
