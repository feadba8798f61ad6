#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

namespace Marovane::UI {

/// One visual state of a control. data/ui/States.yaml has the six, and chooses which carries `fixedId`.
class UIStateDefinition final : public Asset {
public:
    /// The state that the spotlight and the hover scale follow, whatever they are given.
    static constexpr std::uint32_t fixedId = 2;

    /// One of the six of data/ui/States.yaml, by name.
    static Ref<UIStateDefinition> Named(const std::string& name);

    std::uint32_t id = 0;

    static void Describe(TypeBuilder<UIStateDefinition>& type);
};

/// Turns the transitions of its object's control into six flags, and announces each flag that changes.
class UIStateBroadcaster final : public Component {
public:
    using StateChange = Event<std::uint32_t /*state*/, bool /*isActive*/>;

    // Other code may write these; Refresh, or `autoUpdate`, then announces it.
    bool normal = false;
    bool highlighted = false; ///< Its state is also announced as active while the control is pressed.
    bool pressed = false;
    bool selected = false;
    bool disabled = false;
    bool toggled = false;

    StateChange onUIStateChange;

    /// Also tells the listener the present value of all six.
    void Subscribe(const StateChange::Listener& listener);
    void Refresh();

    static void Describe(TypeBuilder<UIStateBroadcaster>& type);

private:
    static constexpr std::size_t stateCount = 6;
    static constexpr std::size_t selectedIndex = 3;

    void OnCreate() override;
    void OnLateUpdate() override;
    std::array<bool, stateCount> Values() const;
    std::uint32_t IdOf(std::size_t index) const;

    bool ignoreSelectedState = false;
    bool autoUpdate = false;
    std::array<Ref<UIStateDefinition>, stateCount>
        states; ///< In the order of the flags; those of data/ui/States.yaml unless given.

    std::array<bool, stateCount> announced{};
};

/// The base of whatever reacts to one state of a control.
class UIStateListener : public Component {
public:
    static void Describe(TypeBuilder<UIStateListener>& type);

protected:
    virtual void OnStateChanged(bool isActive) = 0;
    virtual void OnAnyStateChanged(std::uint32_t state, bool isActive);

    /// The id it listens for when it is given no state: the highlighted one's.
    virtual std::uint32_t DefaultState() const;

    /// Whether it hears the present state as it is enabled, or waits for a change.
    virtual bool HearsPresentState() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UIStateDefinition> stateToListenFor;
    Handle<UIStateBroadcaster> stateBroadcaster; ///< The nearest on or above its object unless given.
    std::uint32_t listenedState = 0;
};

} // namespace Marovane::UI
