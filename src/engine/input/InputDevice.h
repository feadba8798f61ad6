#pragma once

#include "engine/base/Handle.h"
#include "engine/input/InputControl.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace Engine {

class InputSystem;

/// A set of controls. Whoever feeds the device queues reports at any time; InputSystem::Update applies them
/// in order and tells the actions after each, so a press and its release within one frame are both seen.
class InputDevice : public virtual Trackable {
public:
    struct Change {
        InputControl& control;
        InputValue value;
    };

    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;
    virtual ~InputDevice() = default;

    /// The name between the angle brackets of a binding's path.
    const std::string& Layout() const { return layout; }

    /// Null when the device has no such control.
    const InputControl* FindControl(std::string_view path) const;

    /// A disabled device takes no reports, and its controls keep their last values.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    /// Whether the current gamepad feeds it, as a pointer that the pad's stick moves. While such a device is
    /// enabled, the stick and buttons are its own, and the UI does not steer by them.
    virtual bool IsFedByGamepad() const { return false; }

    /// Queues one report. Its changes take effect together.
    void Queue(std::initializer_list<Change> changes);
    void Queue(InputControl& control, const InputValue& value) { Queue({{control, value}}); }

    /// Queues letting go of everything. Interactions treat it as an interruption, not as a release.
    virtual void QueueReset();

protected:
    using Derivation = InputValue (*)(const InputValue&);

    explicit InputDevice(std::string layout) : layout(std::move(layout)) {}

    InputControl& AddControl(ControlLayout control);
    InputControl& AddButton(std::string path) { return AddControl({.path = std::move(path)}); }
    InputControl& AddDerived(const InputControl& parent, ControlLayout control, Derivation derive);

    /// Adds the vector with its "x" and "y", which may each have a second name.
    InputControl& AddVector2(ControlLayout control, const std::string& xAlias = "x",
                             const std::string& yAlias = "y");

    /// Adds a vector that also has the four buttons "up", "down", "left" and "right".
    InputControl& AddStick(const std::string& path);

    /// One component of a 2D or 3D vector, for AddDerived.
    template<class Vector, int Index>
    static InputValue ComponentOf(const InputValue& vector) {
        return vector.As<Vector>()[Index];
    }

    /// Called at the start of each update, before any device's reports are applied.
    virtual void BeginUpdate() {}

    /// Applies what is queued.
    virtual void Update();

    /// For an Update of one's own: changes a control now. Publish then tells the actions.
    void Set(InputControl& control, const InputValue& value);
    void Publish(bool isReset = false);

private:
    friend class InputSystem;

    struct QueuedChange {
        InputControl* control; ///< Null for a reset.
        InputValue value;
        bool endsReport;
    };

    void Reset();

    std::string layout;
    std::deque<InputControl> controls; // A deque, because bindings point at its elements.
    std::vector<QueuedChange> queue;
    InputSystem* system = nullptr;
    bool isEnabled = true;
    bool hasChanges = false;
};

} // namespace Engine
