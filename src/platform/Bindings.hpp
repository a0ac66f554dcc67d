// Operations by name: each controller registers its bindable operations once; scene files, play
// scripts and delayed calls refer to them as "Type.Operation" with an optional argument.
#pragma once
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
        return Add(std::move(name), BindArgKind::None, [fn](Component& c, const BindArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), BindArgKind::Int,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), BindArgKind::Float,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(bool)) {
        return Add(std::move(name), BindArgKind::Bool,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(std::string)) {
        return Add(std::move(name), BindArgKind::String,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), BindArgKind::String,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }
    template <class T>
    OperationTable& Bind(std::string name, void (T::*fn)(GameObject*)) {
        return Add(std::move(name), BindArgKind::Object,
                   [fn](Component& c, const BindArg& a) { (static_cast<T&>(c).*fn)(std::get<GameObject*>(a)); });
    }

    const Operation* Find(std::string_view name) const;
    const std::map<std::string, Operation, std::less<>>& All() const { return operations_; }

private:
    OperationTable& Add(std::string name, BindArgKind kind, std::function<void(Component&, const BindArg&)> call);
    std::map<std::string, Operation, std::less<>> operations_;
};

// Converts an argument to the kind an operation takes (an int literal serves a float operation).
// Returns false when it cannot.
bool ConvertBindArg(const BindArg& given, BindArgKind wanted, BindArg& out);
std::string_view BindArgKindName(BindArgKind kind);
