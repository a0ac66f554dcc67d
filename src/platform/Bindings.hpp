// Operations by name: each controller registers its bindable operations once; scene files, play
// scripts and delayed calls refer to them as "Type.Operation" with an optional argument.
#pragma once
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class Component;
class GameObject;

// The optional argument of a bound call: none, int, float, string, bool or a scene object
// (written in scene files as its object path).
using BindArg = std::variant<std::monostate, int, float, std::string, bool, GameObject*>;

enum class BindArgKind { None, Int, Float, String, Bool, Object };

struct Operation {
    BindArgKind argument = BindArgKind::None;
    std::function<void(Component&, const BindArg&)> call;
};

class OperationTable {
public:
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)()) {
        return Add(std::move(name), BindArgKind::None, Identity(fn), [fn](Component& c, const BindArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), BindArgKind::Int, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), BindArgKind::Float, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(bool)) {
        return Add(std::move(name), BindArgKind::Bool, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(std::string)) {
        return Add(std::move(name), BindArgKind::String, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), BindArgKind::String, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(GameObject*)) {
        return Add(std::move(name), BindArgKind::Object, Identity(fn),
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<GameObject*>(a)); });
    }

    const Operation* Find(std::string_view name) const;
    std::string owner;  // the component type's name, for errors
    const std::map<std::string, Operation, std::less<>>& All() const { return operations_; }

private:
    // The bytes of the bound member: the same member binds the same operation again.
    template <class Fn>
    static std::string Identity(Fn fn) {
        std::string bytes(sizeof fn, '\0');
        std::memcpy(bytes.data(), &fn, sizeof fn);
        return bytes;
    }
    // Binds a name once: binding the same member under it again changes nothing, another member is an error.
    OperationTable& Add(std::string name, BindArgKind kind, std::string member,
                        std::function<void(Component&, const BindArg&)> call);
    std::map<std::string, Operation, std::less<>> operations_;
    std::map<std::string, std::string, std::less<>> members_;  // name → Identity of its member
};

// Converts an argument to the kind an operation takes (an int literal serves a float operation).
// Returns false when it cannot.
bool ConvertBindArg(const BindArg& given, BindArgKind wanted, BindArg& out);
std::string_view BindArgKindName(BindArgKind kind);
