#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace Engine {

template<class Signature>
class Delegate;

/// A callback that can be compared, and that goes quiet once its target is destroyed. Copying never
/// allocates.
///
///     {this, &Shop::Refresh}      equal to any other of the same object and method
///     {this, [this] { ... }}      equal to its own copies only
///     a lambda or a function      the same, but never goes quiet: it must not outlive what it captures
template<class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    template<class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* object, Method method) : life(LifeOf(*object)) {
        static_assert(sizeof method <= sizeof methodBytes);
        using Class = decltype(ClassOf(method));
        target = const_cast<Class>(static_cast<const std::remove_pointer_t<Class>*>(object));
        std::memcpy(methodBytes.data(), &method, sizeof method);

        call = [](const Delegate& self, Args... args) -> Result {
            Method stored;
            std::memcpy(&stored, self.methodBytes.data(), sizeof stored);
            return static_cast<Result>(
                (static_cast<Class>(self.target)->*stored)(std::forward<Args>(args)...));
        };
    }

    template<class Owner, std::invocable<Args...> Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Delegate(const Owner* owner, Function function) : Delegate(std::move(function)) {
        life = LifeOf(*owner);
    }

    template<class Function>
        requires(!std::same_as<Function, Delegate> && std::invocable<Function&, Args...>)
    Delegate(Function function) : closure(std::make_shared<Function>(std::move(function))) {
        if constexpr (std::is_pointer_v<Function>)
            std::memcpy(methodBytes.data(), closure.get(), sizeof(Function));
        else
            target = closure.get();

        call = [](const Delegate& self, Args... args) -> Result {
            // The call may destroy this delegate.
            const std::shared_ptr<void> kept = self.closure;
            return static_cast<Result>((*static_cast<Function*>(kept.get()))(std::forward<Args>(args)...));
        };
    }

    /// False when empty, or when its target is gone.
    explicit operator bool() const { return call && !life.HasExpired(); }

    /// A delegate that tests false does nothing and answers a default value.
    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        return call(*this, std::forward<Args>(args)...);
    }

    bool BelongsTo(const Trackable& owner) const { return life == owner.Life(); }

    bool operator==(const Delegate& other) const {
        return target == other.target && methodBytes == other.methodBytes && life == other.life;
    }

private:
    template<class Member, class Class>
    static Class* ClassOf(Member Class::*);

    Result (*call)(const Delegate&, Args...) = nullptr;
    void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> methodBytes{};
    std::shared_ptr<void> closure;
    LifeToken life;
};

} // namespace Engine
