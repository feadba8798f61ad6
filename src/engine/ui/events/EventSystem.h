#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"

namespace Engine {

class InputModule;

/// A press of the pointer, on a screen or not.
struct PointerPress {
    Vec2 position;     ///< In pixels from the bottom left.
    float time = 0.0f; ///< In unscaled seconds.

    /// Whether a press at `point`, now, would be the second tap of a double tap that began with this one: within
    /// a touch target of it, and within the time in which a hasty player taps again.
    bool IsRepeatedAt(Vec2 point) const;
};

/// Keeps the selection, and gives one of the input modules on its object a turn in each frame, before other
/// components have theirs.
class EventSystem final : public Component {
public:
    /// How far a press must move to become a drag, in pixels.
    float dragThreshold = 10.0f;
    bool sendsNavigationEvents = true;
    Handle<GameObject> firstSelected;

    /// The first that is enabled, or none.
    static EventSystem* Current();

    /// Replaces the results with the hits of every enabled raycaster, topmost first: by sorting layer,
    /// sorting order, depth and distance.
    static void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results);

    /// Noted by the pointer's input module as the pointer goes down, wherever it lands.
    static void NotePress(Vec2 position);
    /// The latest press of this run, if any.
    static std::optional<PointerPress> LastPress();

    GameObject* CurrentSelected() const { return selected.Get(); }

    /// What was selected before the current selection, or before there was none.
    GameObject* LastSelected() const { return lastSelected.Get(); }

    /// Sends deselect and select. A handler of those may select something else.
    void SetSelected(GameObject* object);

    /// Whether the selection follows the keys (or a gamepad) rather than the pointer. Only then is a selected
    /// control in the Selected state, and shows itself; a control that the pointer selected looks as it would
    /// unselected.
    bool IsSteeredByKeys() const { return isSteeredByKeys; }
    void SetSteeredByKeys(bool value);

    InputModule* CurrentModule() const { return currentModule.Get(); }

    /// Looks again for the enabled modules on its object.
    void RefreshModules();

    int Order() const override { return ExecutionOrder::eventSystem; }

    static void Describe(TypeBuilder<EventSystem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    InputModule* ChooseModule() const;
    void SwitchTo(InputModule* module);

    Handle<GameObject> selected;
    Handle<GameObject> lastSelected;
    std::vector<InputModule*> modules;
    Handle<InputModule> currentModule;
    bool isSteeredByKeys = false;
};

} // namespace Engine
