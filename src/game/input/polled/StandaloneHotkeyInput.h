/*
 * Keeps a separate table of listeners for each type of value, and the type of the callback picks
 * the table. A callback registered for bool is therefore not called with the float or the Vec2 of
 * the same action.
 */
#pragma once

#include "game/contracts/input/IHotkeyInput.h"
#include "game/input/PriorityEventList.h"
#include "game/input/polled/PolledInputProvider.h"

#include <map>

namespace Marovane::InputManagement {

/// Provides IHotkeyInput from the "Hotkeys" map.
class StandaloneHotkeyInput final : public PolledInputProvider, public IHotkeyInput {
public:
    void AddListener(ActionId action, const OnEvt<float>& callback, int priority) override;
    void AddListener(ActionId action, const OnEvt<Vec2>& callback, int priority) override;
    void AddListener(ActionId action, const OnEvt<bool>& callback, int priority) override;

    // Removal searches only the table of the callback's own type, so it must be given the same
    // type as the registration.
    void RemoveListener(ActionId action, const OnEvt<float>& callback) override;
    void RemoveListener(ActionId action, const OnEvt<Vec2>& callback) override;
    void RemoveListener(ActionId action, const OnEvt<bool>& callback) override;

private:
    // A std::map leaves its entries in place when others are inserted, so a listener that
    // registers for a new action during a dispatch does not move the list being called.
    template<class T>
    using ListenersByAction = std::map<ActionId, PriorityEventList<OnEvt<T>>>;

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IHotkeyInput>(this); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClearCallbacks() override;

    void RunCallbacks(const InputContext& context);

    ListenersByAction<float> floatActions;
    ListenersByAction<Vec2> vectorActions;
    ListenersByAction<bool> buttonActions;
};

} // namespace Marovane::InputManagement
