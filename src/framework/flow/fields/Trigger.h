#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// The fields through which a screen and its owner tell each other that something has happened. The third
// kind is the engine's Event, whose listeners are called at once.

namespace Tolvex::Flow {

/// The values of a Trigger or an EventQueue, oldest first.
template<class T>
class ValueQueue {
public:
    int Count() const { return static_cast<int>(queue.size()); }
    void Clear() { queue.clear(); }

    /// Throws std::out_of_range.
    T operator[](int index) const { return queue.at(index); }
    T Last() const { return (*this)[Count() - 1]; }

    auto begin() const { return queue.begin(); }
    auto end() const { return queue.end(); }

    std::uint32_t Hash() const { return Count(); }

protected:
    std::vector<T> queue;
};

/// From the owner to the screen: values that the bindings see in one update, at whose end they are cleared.
/// Every pulse is followed by one more OnChanged in which it is no longer set.
template<class T = void>
class Trigger final : public ValueQueue<T> {
public:
    void Set(T value) { this->queue.push_back(std::move(value)); }
    bool IsSet() const { return this->Count() > 0; }
};

template<>
class Trigger<void> final {
public:
    void Set() { isSet = true; }
    void Clear() { isSet = false; }
    bool IsSet() const { return isSet; }

    std::uint32_t Hash() const { return isSet; }
    bool operator==(const Trigger&) const = default;

private:
    bool isSet = false;
};

/// From the screen to the owner: what the player did, kept until the owner has polled it and clears it.
template<class T = void>
class EventQueue final : public ValueQueue<T> {
public:
    void Trigger(T value) { this->queue.push_back(std::move(value)); }
    bool IsTriggered() const { return this->Count() > 0; }
};

template<>
class EventQueue<void> final {
public:
    void Trigger() { isTriggered = true; }
    void Clear() { isTriggered = false; }
    bool IsTriggered() const { return isTriggered; }

    std::uint32_t Hash() const { return isTriggered; }
    bool operator==(const EventQueue&) const = default;

private:
    bool isTriggered = false;
};

} // namespace Tolvex::Flow
