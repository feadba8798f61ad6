#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

/// Listeners, called in the order they were added. One whose target is destroyed drops out by itself.
///
/// Raising works on a snapshot and allocates nothing: a listener may add or remove listeners, or destroy the
/// event, and the change counts from the next raise. Main thread only.
template<class... Args>
class Event : public Trackable {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) {
        std::vector<Listener>& list = Edit();
        std::erase_if(list, [](const Listener& entry) { return !entry; });
        list.push_back(std::move(listener));
    }

    template<class Target, class Callback>
    void Add(Target* target, Callback callback) {
        Add(Listener(target, std::move(callback)));
    }

    /// Removes the newest equal listener, if there is one.
    void Remove(const Listener& listener) {
        std::vector<Listener>& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend())
            list.erase(std::prev(found.base()));
    }

    template<class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Target* target, Method method) {
        Remove(Listener(target, method));
    }

    void RemoveEvery(const Listener& listener) { std::erase(Edit(), listener); }

    void RemoveAllOf(const Trackable& owner) {
        std::erase_if(Edit(), [&](const Listener& entry) { return entry.BelongsTo(owner); });
    }

    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        return listeners &&
               std::ranges::any_of(*listeners, [](const Listener& entry) { return bool(entry); });
    }

    /// Raises another event whenever this one is raised.
    void Forward(Event& other) { Add(&other, &Event::Raise); }
    void Unforward(Event& other) { Remove(&other, &Event::Raise); }

    /// A listener's exception reaches the caller, and the later listeners are not called.
    void Raise(Args... args) const {
        if (const auto snapshot = listeners) {
            for (const Listener& listener : *snapshot)
                listener(args...);
        }
    }

    /// A listener's exception is logged, and the later listeners are still called.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = listeners) {
            for (const Listener& listener : *snapshot)
                Log::Guard([&] { listener(args...); });
        }
    }

private:
    std::vector<Listener>& Edit() {
        if (!listeners)
            listeners = std::make_shared<std::vector<Listener>>();
        else if (listeners.use_count() > 1)
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

} // namespace Engine
