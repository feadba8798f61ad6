#pragma once

#include "engine/base/Global.h"
#include "engine/graphs/GraphFunction.h"

#include <map>

namespace Engine {

/// The types, functions and members that graphs may name. It is Global<GraphBindings>(), filled by each
/// library's RegisterTypes.
///
/// A callable is a function, a member pointer or a lambda without captures. An object parameter taken by
/// pointer may be none, and one taken by reference may not. Any other plain reference is an out parameter.
/// Several callables may share a name: the first whose parameters fit is taken.
class GraphBindings {
public:
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    using Conversion = GraphValue (*)(const GraphValue& value);

    /// Lets variables and event arguments be declared as a T, by default under the class's own name.
    template<class T>
    void AddType(std::string name = TypeId::Of<T>().Name()) {
        types[std::move(name)] = &GraphTypeOf<typename Detail::Passing<T&>::Stored>();
    }

    /// The name is written out in full: "ActorUtil.MoveToPoint".
    template<class Callable>
    void AddFunction(const std::string& name, Callable callable) {
        functions[name].push_back(Detail::Bind(callable));
    }

    /// Called as `target.Name(...)`. A function or lambda takes the target first.
    template<class Callable>
    void AddMember(const std::string& name, Callable callable) {
        members[name].push_back(Detail::Bind(callable));
    }

    template<class From, class To>
    void AddConversion() {
        conversions[{&GraphTypeOf<From>(), &GraphTypeOf<To>()}] = [](const GraphValue& value) {
            return GraphValue::Of(static_cast<To>(value.As<From>()));
        };
    }

    /// Names a class, and lets its objects stand for those of each of the bases.
    template<class Derived, class... Bases>
    void AddClass(std::string name = TypeId::Of<Derived>().Name()) {
        AddType<Derived>(std::move(name));
        (AddConversion<Detail::Held<Derived>, Detail::Held<Bases>>(), ...);
    }

    /// Fails at `where`, naming the nearest type, when there is none of that name.
    const GraphType& RequireType(std::string_view name, const DataNode& where) const;
    std::string NameOf(const GraphType* type) const;

    /// Null when there is none.
    Conversion FindConversion(const GraphType* from, const GraphType* to) const;

    using Overloads = std::map<std::string, std::vector<GraphFunction>, std::less<>>;
    const Overloads& Functions() const { return functions; }
    const Overloads& Members() const { return members; }

private:
    std::map<std::string, const GraphType*, std::less<>> types;
    std::map<std::pair<const GraphType*, const GraphType*>, Conversion> conversions;
    Overloads functions;
    Overloads members;
};

} // namespace Engine
