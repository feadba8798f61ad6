/*
 * Keeps a device's controls and applies the reports queued for them. Queue and QueueReset only
 * store changes; Update later replays them in order, with Set changing single controls and Publish
 * ending a report. Publish brings derived controls up to date before it notifies the actions, then
 * clears the change flags. The controls flagged at that moment are therefore the ones this report
 * changed.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far a stick is pushed toward one side, from 0 to 1.
template<int Axis, int Sign>
InputValue PushToward(const InputValue& stick) {
    // A stick at y = -0.6 gives 0 for "up" (Sign 1) and 0.6 for "down" (Sign -1).
    return std::max(0.0f, stick.As<Vec2>()[Axis] * Sign);
}

} // namespace

const InputControl* InputDevice::FindControl(std::string_view path) const {
    const auto found =
        std::ranges::find_if(controls, [&](const auto& control) { return control.Matches(path); });
    return found == controls.end() ? nullptr : &*found;
}

void InputDevice::Queue(std::initializer_list<Change> changes) {
    if (!isEnabled)
        return;

    // Only the last change ends the report. Of two changes, the first is stored with false and the
    // second with true, so the actions hear of both at once.
    for (const Change& change : changes)
        queue.push_back({&change.control, change.value, &change == changes.end() - 1});
}

void InputDevice::QueueReset() {
    if (isEnabled)
        queue.push_back({nullptr, {}, true});
}

InputControl& InputDevice::AddControl(ControlLayout control) {
    // Growing a deque at its end leaves references to its elements valid, which the returned
    // reference and the parent pointers of derived controls rely on.
    InputControl& added = controls.emplace_back(std::move(control));
    added.device = this;
    return added;
}

InputControl& InputDevice::AddDerived(const InputControl& parent, ControlLayout control, Derivation derive) {
    // Any rest value from the caller is replaced, so the control starts out in agreement with its
    // parent and has the kind that derive returns.
    control.rest = derive(parent.value);

    InputControl& added = AddControl(std::move(control));
    added.parent = &parent;
    added.derive = derive;
    return added;
}

InputControl& InputDevice::AddVector2(ControlLayout control, const std::string& xAlias,
                                      const std::string& yAlias) {
    // Copied first, because control is moved from before the component paths are built.
    const std::string path = control.path;
    control.rest = Vec2(0.0f);

    InputControl& vector = AddControl(std::move(control));
    AddDerived(vector, {.path = path + "/x", .alias = path + "/" + xAlias}, ComponentOf<Vec2, 0>);
    AddDerived(vector, {.path = path + "/y", .alias = path + "/" + yAlias}, ComponentOf<Vec2, 1>);
    return vector;
}

InputControl& InputDevice::AddStick(const std::string& path) {
    InputControl& stick = AddVector2({.path = path});
    AddDerived(stick, {.path = path + "/up"}, PushToward<1, 1>);
    AddDerived(stick, {.path = path + "/down"}, PushToward<1, -1>);
    AddDerived(stick, {.path = path + "/left"}, PushToward<0, -1>);
    AddDerived(stick, {.path = path + "/right"}, PushToward<0, 1>);
    return stick;
}

void InputDevice::Update() {
    // By index and by value: a listener may queue more while it is being told.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const QueuedChange change = queue[index];
        // A null control stands for a reset, which publishes by itself.
        if (!change.control) {
            Reset();
            continue;
        }

        Set(*change.control, change.value);
        if (change.endsReport)
            Publish();
    }
    queue.clear();
}

// Setting an equal value leaves the flags and the count alone. Presses go up only on the way from
// released to pressed, so a button reading 0, 1, 1, 0, 1 counts two.
void InputDevice::Set(InputControl& control, const InputValue& value) {
    if (control.value == value)
        return;

    if (value.IsPressed() && !control.value.IsPressed())
        ++control.presses;
    control.value = value;
    control.hasChanged = true;
    hasChanges = true;
}

void InputDevice::Publish(bool isReset) {
    if (!hasChanges)
        return;

    // One pass is enough even for a control derived from a derived one: a parent is added before
    // its children, and Set flags it before they are reached.
    for (InputControl& control : controls) {
        if (control.parent && control.parent->hasChanged)
            Set(control, control.derive(control.parent->value));
    }

    // The flags stay set during this call, so that HasChanged is true while the actions look at
    // the controls.
    system->NotifyActions(*this, isReset);

    for (InputControl& control : controls)
        control.hasChanged = false;
    hasChanges = false;
}

// Derived controls are skipped because Publish works them out from their parents. If everything
// was at rest already, nothing has changed and the actions are not told.
void InputDevice::Reset() {
    for (InputControl& control : controls) {
        if (!control.parent && !control.layout.survivesReset)
            Set(control, control.layout.rest);
    }
    Publish(true);
}

} // namespace Engine
