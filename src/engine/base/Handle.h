#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

/// Tells whether one Trackable still lives. Cheap to copy. Main thread only.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state(other.state) {
        if (state)
            ++state->holders;
    }
    LifeToken(LifeToken&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~LifeToken() {
        if (state && --state->holders == 0)
            delete state;
    }

    bool IsAlive() const { return state && state->alive; }

    /// An empty token is neither alive nor expired.
    bool HasExpired() const { return state && !state->alive; }

    bool operator==(const LifeToken&) const = default;

private:
    friend class Trackable;

    struct State {
        int holders = 1;
        bool alive = true;
    };

    State* state = nullptr;
};

/// The base of anything that handles and delegates may point at. Derive from it virtually, so that an
/// interface and its implementation can both do so. A copy is a new identity.
class Trackable {
public:
    const LifeToken& Life() const {
        if (!life.state)
            life.state = new LifeToken::State;
        return life;
    }

protected:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() {
        if (life.state)
            life.state->alive = false;
    }

    /// Makes handles test false before the memory goes.
    void Expire() { Life().state->alive = false; }

private:
    mutable LifeToken life;
};

/// The token of an object that is Trackable, be it through its static type or only its dynamic one.
template<class T>
const LifeToken& LifeOf(const T& object) {
    if constexpr (std::derived_from<T, Trackable>) {
        return object.Life();
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive the type from Trackable.");
        const auto* trackable = dynamic_cast<const Trackable*>(&object);
        if (!trackable)
            throw std::invalid_argument("A handle or delegate needs a target that derives from Trackable.");
        return trackable->Life();
    }
}

/// A weak reference that tests false once its target is destroyed. T may be an interface.
/// Reaching through an empty or expired handle throws.
template<class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? LifeOf(*target) : LifeToken()) {}

    template<class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : target(other.Get()), life(other.Life()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    const LifeToken& Life() const { return life; }

    T* operator->() const {
        if (!life.IsAlive())
            throw std::logic_error("The target of a handle is missing or destroyed.");
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Handles to one object stay equal after it is destroyed.
    bool operator==(const Handle& other) const { return life == other.life; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    LifeToken life;
};

} // namespace Engine
