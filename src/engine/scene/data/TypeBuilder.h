#pragma once

#include "engine/scene/data/Codec.h"

#include <fmt/format.h>

#include <cstring>

namespace Engine {

/// Says more about the field that was just listed.
template<class Value>
class FieldBuilder {
public:
    FieldBuilder(TypeInfo& type, FieldInfo& field) : type(type), field(field) {}

    /// Data must give it.
    FieldBuilder& Required() {
        field.required = true;
        return *this;
    }

    /// Lets a bare value or list stand for `{thisField: value}`.
    FieldBuilder& Shorthand() {
        type.shorthand = field.name;
        return *this;
    }

    /// Both ends are allowed.
    FieldBuilder& Range(Value lowest, Value highest) {
        return Validate([=](const Value& value) {
            return value < lowest || value > highest ? fmt::format("must be from {} to {}", lowest, highest)
                                                     : "";
        });
    }

    /// The check answers what is wrong, to follow the field's name, or "".
    template<class Check>
    FieldBuilder& Validate(Check check) {
        field.validators.emplace_back(
            [check](const void* value) { return check(*static_cast<const Value*>(value)); });
        return *this;
    }

    FieldBuilder& Annotate(AnyValue annotation) {
        field.annotations.push_back(std::move(annotation));
        return *this;
    }

private:
    TypeInfo& type;
    FieldInfo& field;
};

/// What a type's `static void Describe(TypeBuilder<T>&)` fills in. That one list serves loading, copying and
/// access by name. A type with nothing to add to its base's list needs no Describe.
template<class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type(type) {}

    /// Takes over a base's fields and methods. Those of Component come by themselves.
    template<class Parent>
    void Base() {
        const auto upcast = [](void* object) -> void* {
            return static_cast<Parent*>(static_cast<T*>(object));
        };
        const auto inherit = [&](auto& own, const auto& inherited) {
            for (auto entry : inherited) {
                entry.upcasts.insert(entry.upcasts.begin(), upcast);
                std::erase_if(own, [&](const auto& other) { return other.name == entry.name; });
                own.push_back(std::move(entry));
            }
        };

        const TypeInfo& parent = TypeOf<Parent>();
        inherit(type.fields, parent.fields);
        inherit(type.methods, parent.methods);
        if (!parent.shorthand.empty())
            type.shorthand = parent.shorthand;
    }

    template<class Value, class Class>
    FieldBuilder<Value> Field(std::string name, Value Class::* member) {
        FieldInfo& field = type.fields.emplace_back();
        field.name = std::move(name);
        field.valueType = &ValueTypeOf<Value>();
        std::memcpy(field.member.data(), &member, sizeof member);
        field.locate = [](void* owner, const FieldInfo& self) -> void* {
            Value Class::* stored = nullptr;
            std::memcpy(&stored, self.member.data(), sizeof stored);
            return &(static_cast<T*>(owner)->*stored);
        };
        return {type, field};
    }

    /// A method that data may call by name: from an authored event, an animation or a graph.
    template<class Result, class Class, class... Args>
    void Method(std::string name, Result (Class::*method)(Args...)) {
        AddMethod<Result, Args...>(std::move(name), method, std::index_sequence_for<Args...>());
    }

    template<class Result, class Class, class... Args>
    void Method(std::string name, Result (Class::*method)(Args...) const) {
        AddMethod<Result, Args...>(std::move(name), method, std::index_sequence_for<Args...>());
    }

private:
    template<class Result, class... Args, class Pointer, std::size_t... Index>
    void AddMethod(std::string name, Pointer method, std::index_sequence<Index...>) {
        MethodInfo& info = type.methods.emplace_back();
        info.name = std::move(name);
        info.parameters = {&ParameterTypeOf<std::decay_t<Args>>()...};
        info.result = TypeId::Of<Result>();
        info.call = [method](void* owner, [[maybe_unused]] std::span<AnyValue> arguments) -> AnyValue {
            const auto call = [&] {
                return (static_cast<T*>(owner)->*method)(
                    std::any_cast<std::decay_t<Args>&>(arguments[Index])...);
            };
            if constexpr (std::is_void_v<Result>) {
                call();
                return {};
            } else {
                return call();
            }
        };
    }

    TypeInfo& type;
};

class Component;

namespace Detail {

template<class Class>
Class* DescribedClass(void (*)(TypeBuilder<Class>&));

template<class T>
TypeInfo BuildTypeInfo() {
    TypeInfo type{.id = TypeId::Of<T>(), .throwPointer = [] { throw static_cast<T*>(nullptr); }};
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
        type.construct = []() -> Object* { return new T(); };

    if constexpr (Described<T>) {
        using Class = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
        TypeBuilder<T> builder(type);
        if constexpr (!std::same_as<Class, T>) {
            builder.template Base<Class>();
        } else {
            if constexpr (std::is_convertible_v<T*, Component*> && !std::same_as<T, Component>)
                builder.template Base<Component>();
            T::Describe(builder);
        }
    }
    return type;
}

} // namespace Detail

template<class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Detail::BuildTypeInfo<T>();
    return type;
}

} // namespace Engine
