#pragma once

#include "engine/base/TypeId.h"
#include "game/core/IReferable.h"

#include <concepts>
#include <memory>
#include <string_view>

namespace Marovane {

/// Throws std::logic_error: an object was read as something that it is not.
[[noreturn]] void ThrowInvalidCast(std::string_view from, std::string_view to);

/// What a blackboard holds under an object key: nothing, a scene object, or a value.
///
/// A scene object (anything IReferable) is held weakly and may be read as any interface that it has.
/// A value (a shared pointer, a text, a record) is copied in, and must be read as the very same type.
class BlackboardObject {
public:
    BlackboardObject() = default;
    BlackboardObject(std::nullptr_t) {}

    template<std::derived_from<IReferable> T>
    BlackboardObject(T* object) : tracked(object) {}

    template<class T>
    BlackboardObject(T copied)
        : value(std::make_shared<const T>(std::move(copied))), valueType(TypeId::Of<T>()) {}

    /// Null when nothing is held, or when the object has been destroyed.
    template<std::derived_from<IReferable> T>
    T* As() const {
        T* object = dynamic_cast<T*>(tracked.Get());
        if (!object)
            RequireEmpty(TypeId::Of<T>().Name());
        return object;
    }

    /// `T{}` when nothing is held.
    template<class T>
        requires(!std::derived_from<T, IReferable>)
    T As() const {
        if (value && valueType == TypeId::Of<T>())
            return *static_cast<const T*>(value.get());

        RequireEmpty(TypeId::Of<T>().Name());
        return T{};
    }

private:
    void RequireEmpty(std::string_view askedType) const;

    Handle<IReferable> tracked;
    std::shared_ptr<const void> value;
    TypeId valueType;
};

} // namespace Marovane
