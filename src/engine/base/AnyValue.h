#pragma once

#include "engine/base/TypeId.h"

#include <any>
#include <type_traits>

namespace Engine {

// What a virtual call uses where its typed front is a template: AnyValue owns its value, AnyRef borrows one.

using AnyValue = std::any;

/// A variable of any type. It must outlive the reference.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(TypeId type, void* address) : type(type), address(address) {}

    template<class T>
        requires(!std::is_const_v<T>)
    static AnyRef To(T& variable) {
        return {TypeId::Of<T>(), &variable};
    }

    /// Null unless the variable is exactly a T.
    template<class T>
    T* As() const {
        return type == TypeId::Of<T>() ? static_cast<T*>(address) : nullptr;
    }

    TypeId Type() const { return type; }
    void* Address() const { return address; }
    explicit operator bool() const { return address != nullptr; }

private:
    TypeId type;
    void* address = nullptr;
};

} // namespace Engine
