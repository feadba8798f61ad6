#pragma once

#include "engine/input/actions/InputActionMap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Marovane::InputManagement {

/// One action map, with its callbacks routed to the handlers of a receiver interface.
/// A receiver must be removed before it is destroyed, unless the map goes first.
template<class Receiver>
class MapActions {
public:
    explicit MapActions(InputActionMap& map) : map(map) {}
    MapActions(const MapActions&) = delete;
    MapActions& operator=(const MapActions&) = delete;

    InputActionMap& Get() const { return map; }
    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }
    bool IsEnabled() const { return map.IsEnabled(); }

    /// Ignores null and a receiver that is already there.
    void AddCallbacks(Receiver* receiver) {
        if (!receiver ||
            std::ranges::any_of(relays, [&](const auto& relay) { return relay->receiver == receiver; }))
            return;

        for (const auto& [action, handler] : routes) {
            Relay& relay = *relays.emplace_back(std::make_unique<Relay>(receiver, handler));
            for (auto* event : {&action->started, &action->performed, &action->canceled})
                event->Add(&relay, &Relay::Call);
        }
    }

    void RemoveCallbacks(Receiver* receiver) {
        std::erase_if(relays, [&](const auto& relay) { return relay->receiver == receiver; });
    }

    /// Makes it the only receiver; null leaves none.
    void SetCallbacks(Receiver* receiver) {
        relays.clear();
        AddCallbacks(receiver);
    }

protected:
    using Handler = void (Receiver::*)(const InputContext&);

    /// Throws std::out_of_range when the map has no such action.
    InputAction& Bind(std::string_view name, Handler handler) {
        InputAction* action = map.FindAction(name);
        if (!action)
            throw std::out_of_range("The map '" + map.Name() + "' has no action '" + std::string(name) + "'");

        routes.emplace_back(action, handler);
        return *action;
    }

private:
    /// Its subscriptions end with it.
    struct Relay final : Trackable {
        Relay(Receiver* receiver, Handler handler) : receiver(receiver), handler(handler) {}

        void Call(const InputContext& context) { (receiver->*handler)(context); }

        Receiver* receiver;
        Handler handler;
    };

    InputActionMap& map;
    std::vector<std::pair<InputAction*, Handler>> routes;
    std::vector<std::unique_ptr<Relay>> relays;
};

} // namespace Marovane::InputManagement
