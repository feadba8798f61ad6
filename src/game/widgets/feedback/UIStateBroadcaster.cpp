/*
 * Carries the visual state of a control to the widgets that react to it. The broadcaster turns
 * each transition of the control into flags, compares them with what it last announced, and raises
 * an event with the state's id for each difference. Listeners find a broadcaster on enabling,
 * register there, and pass on only the id they listen for.
 */
#include "game/widgets/feedback/UIStateBroadcaster.h"

#include "engine/scene/assets/Assets.h"
#include "engine/ui/controls/Selectable.h"

namespace Marovane::UI {

void UIStateDefinition::Describe(TypeBuilder<UIStateDefinition>& type) {
    type.Field("id", &UIStateDefinition::id).Required();
}

Ref<UIStateDefinition> UIStateDefinition::Named(const std::string& name) {
    return Assets::Load<UIStateDefinition>("ui/States/" + name);
}

void UIStateBroadcaster::OnCreate() {
    // The order must match Values and `selectedIndex`, since one index serves for the name, the
    // flag and the announced value.
    static constexpr std::array names{"Normal", "Highlighted", "Pressed", "Selected", "Disabled", "Toggled"};
    for (std::size_t i = 0; i < stateCount; ++i) {
        if (!states[i])
            states[i] = UIStateDefinition::Named(names[i]);
    }

    auto* control = Owner().GetComponent<Selectable>();
    if (!control)
        return;

    const auto follow = [this](SelectionState state, bool /*instant*/) {
        normal = state == SelectionState::Normal;
        highlighted = state == SelectionState::Highlighted;
        pressed = state == SelectionState::Pressed;
        selected = state == SelectionState::Selected;
        disabled = state == SelectionState::Disabled;
        // Each transition clears this flag, so code that sets it has to set it again afterwards.
        toggled = false;
        Refresh();
    };
    control->onStateChanged.Add(this, follow);
    // Adding the listener does not rely on a first event; the present state is taken over by hand.
    follow(control->CurrentState(), true);
}

void UIStateBroadcaster::OnLateUpdate() {
    if (autoUpdate)
        Refresh();
}

void UIStateBroadcaster::Subscribe(const StateChange::Listener& listener) {
    onUIStateChange.Add(listener);
    // The announced values are replayed, not the raw flags, so a flag written but not yet
    // refreshed reaches this listener later as a normal change.
    for (std::size_t i = 0; i < stateCount; ++i)
        listener(IdOf(i), announced[i]);
}

void UIStateBroadcaster::Refresh() {
    for (std::size_t i = 0; i < stateCount; ++i) {
        const bool value = Values()[i];
        // The new value is stored before the event is raised, so a listener that calls Refresh
        // does not set off the same announcement again. The exchange also stands first so that an
        // ignored selected state is still recorded.
        if (std::exchange(announced[i], value) != value && !(ignoreSelectedState && i == selectedIndex))
            onUIStateChange.Raise(IdOf(i), value);
    }
}

std::array<bool, UIStateBroadcaster::stateCount> UIStateBroadcaster::Values() const {
    // Going from highlighted to pressed therefore announces only pressed, as the highlighted value
    // stays true.
    return {normal, highlighted || pressed, pressed, selected, disabled, toggled};
}

std::uint32_t UIStateBroadcaster::IdOf(std::size_t index) const {
    // Relies on OnCreate having filled the gaps in `states`.
    return states[index]->id;
}

void UIStateBroadcaster::Describe(TypeBuilder<UIStateBroadcaster>& type) {
    type.Field("ignoreSelectedState", &UIStateBroadcaster::ignoreSelectedState);
    type.Field("autoUpdate", &UIStateBroadcaster::autoUpdate);
    type.Field("states", &UIStateBroadcaster::states);
}

void UIStateListener::OnAnyStateChanged(std::uint32_t state, bool isActive) {
    if (state == listenedState)
        OnStateChanged(isActive);
}

std::uint32_t UIStateListener::DefaultState() const {
    return UIStateDefinition::Named("Highlighted")->id;
}

void UIStateListener::OnEnable() {
    // The id must be settled before registering, because Subscribe calls the listener back at
    // once.
    listenedState = stateToListenFor ? stateToListenFor->id : DefaultState();
    if (!stateBroadcaster)
        stateBroadcaster = Owner().GetComponentInParent<UIStateBroadcaster>();
    // With no broadcaster on or above the object, the listener simply hears nothing.
    if (!stateBroadcaster)
        return;

    if (HearsPresentState())
        stateBroadcaster->Subscribe({this, &UIStateListener::OnAnyStateChanged});
    else
        stateBroadcaster->onUIStateChange.Add(this, &UIStateListener::OnAnyStateChanged);
}

void UIStateListener::OnDisable() {
    // Undoes the registration made on enabling, so that enabling again does not deliver each
    // change twice.
    if (stateBroadcaster)
        stateBroadcaster->onUIStateChange.RemoveAllOf(*this);
}

void UIStateListener::Describe(TypeBuilder<UIStateListener>& type) {
    type.Field("stateToListenFor", &UIStateListener::stateToListenFor);
    type.Field("stateBroadcaster", &UIStateListener::stateBroadcaster);
}

} // namespace Marovane::UI
