/*
 * Wraps C++ callables so that graphs can call them with a span of GraphValues. Bind works out the
 * signature and puts a member's class in front as the first parameter. BindAs then records the
 * parameter types and builds the call, in which Passing unwraps each argument and wraps the
 * result.
 */
#pragma once

#include "engine/graphs/GraphValue.h"

namespace Engine {

/// A C++ function, method or field as a graph calls it. A member takes its target as its first parameter.
struct GraphFunction {
    static constexpr std::size_t maxParameters = 8;

    struct Parameter {
        const GraphType* type = nullptr;
        bool isOut = false;
    };

    std::vector<Parameter> parameters;
    const GraphType* result = nullptr; ///< Null when it answers nothing.

    /// Out parameters are written in place.
    std::function<GraphValue(std::span<GraphValue> arguments)> call;
};

namespace Detail {

/// How a graph holds an object: an asset by Ref, a scene object weakly, and anything else shared.
template<class T>
using Held =
    std::conditional_t<std::derived_from<T, Asset>, Ref<T>,
                       std::conditional_t<std::derived_from<T, Trackable>, Handle<T>, std::shared_ptr<T>>>;

// The reference goes first, then the pointer, then const: both `const T*&` and `T&` give T.
template<class T>
using Pointee = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<T>>>;

template<class T>
concept ObjectParameter = std::is_polymorphic_v<Pointee<T>>;

// `int&` is an out parameter, while `const int&` is not, and neither is a reference to a
// polymorphic class.
template<class T>
concept OutParameter =
    std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> && !ObjectParameter<T>;

template<class T>
struct Passing {
    using Stored = std::remove_cvref_t<T>;

    // Answers a reference into the argument itself, which is how a write to an out parameter
    // reaches the caller's span.
    static Stored& Unwrap(GraphValue& value) { return value.As<Stored>(); }
    static GraphValue Wrap(T value) { return GraphValue::Of<Stored>(std::forward<T>(value)); }
};

template<ObjectParameter T>
struct Passing<T> {
    using Class = Pointee<T>;
    using Stored = Held<Class>;

    // A pointer parameter receives null for an empty holder, whereas a reference has nothing to
    // bind to and throws.
    static T Unwrap(GraphValue& value) {
        const Stored& held = value.As<Stored>();
        if constexpr (std::is_pointer_v<T>) {
            return held ? &*held : nullptr;
        } else {
            if (!held)
                throw std::logic_error(fmt::format("the {} is missing", TypeId::Of<Class>().Name()));
            return *held;
        }
    }

    static GraphValue Wrap(T value) {
        if constexpr (std::is_pointer_v<T>)
            return Borrow(value);
        else
            return Borrow(&value);
    }

    /// What is neither tracked nor shared, such as a service, must outlive the flow that asked for it.
    static GraphValue Borrow(Class* object) {
        // For a shared_ptr, the other branch uses the aliasing constructor with an empty owner: it
        // points at the object but neither counts nor deletes it.
        if constexpr (std::same_as<Stored, Handle<Class>>)
            return GraphValue::Of(Stored(object));
        else
            return GraphValue::Of(Stored(Stored(), object));
    }
};

template<class Result, class... Parameters, class Callable>
GraphFunction BindAs(Callable callable) {
    static_assert(sizeof...(Parameters) <= GraphFunction::maxParameters);

    GraphFunction function;
    // For `f(const int&, float&)` this lists int as an input and float as an out parameter.
    function.parameters = {
        {&GraphTypeOf<typename Passing<Parameters>::Stored>(), OutParameter<Parameters>}...};
    if constexpr (!std::is_void_v<Result>)
        function.result = &GraphTypeOf<typename Passing<Result>::Stored>();

    // The callable is copied into the closure. Arguments are indexed without a bounds check, so
    // the span must hold a value for every parameter, in order.
    function.call = [callable](std::span<GraphValue> arguments) {
        const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) -> Result {
            // Index and Parameters expand in step, pairing each argument with its type.
            // std::invoke takes functions, methods and fields alike, with the target first for
            // members.
            return std::invoke(callable, Passing<Parameters>::Unwrap(arguments[Index])...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Parameters...>());
            return GraphValue();
        } else {
            return Passing<Result>::Wrap(call(std::index_sequence_for<Parameters...>()));
        }
    };
    return function;
}

template<class Result, class... Parameters>
GraphFunction Bind(Result (*function)(Parameters...)) {
    return BindAs<Result, Parameters...>(function);
}

template<class Result, class Class, class... Parameters>
GraphFunction Bind(Result (Class::*method)(Parameters...)) {
    return BindAs<Result, Class&, Parameters...>(method);
}

template<class Result, class Class, class... Parameters>
GraphFunction Bind(Result (Class::*method)(Parameters...) const) {
    return BindAs<Result, const Class&, Parameters...>(method);
}

// The constraint keeps out methods, which would also match `Value Class::*`. The field is read
// through a const target and answered by value, so a graph cannot assign to it this way.
template<class Value, class Class>
    requires std::is_object_v<Value>
GraphFunction Bind(Value Class::* field) {
    return BindAs<Value, const Class&>(field);
}

template<class Lambda>
    requires std::is_class_v<Lambda>
GraphFunction Bind(Lambda lambda) {
    // The plus turns the lambda into a function pointer, which picks the first overload. A lambda
    // with captures has no such conversion and does not compile.
    return Bind(+lambda);
}

} // namespace Detail

} // namespace Engine
