#pragma once

#include "engine/ui/events/EventSystem.h"

namespace Engine {

/// Turns input into UI events, for the event system on its object.
class InputModule : public Component {
public:
    /// Called on every enabled module in each frame, before one of them is chosen.
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}

    /// The chosen module's turn.
    virtual void Process() = 0;

    const InputQueries& Input() const { return *input; }
    InputQueries& Input() { return *input; }
    void SetInput(std::unique_ptr<InputQueries> value) { input = std::move(value); }

    static RaycastResult FindFirstRaycast(std::span<const RaycastResult> hits);

    /// On equal magnitudes the vertical axis decides.
    static MoveDirection DetermineMoveDirection(Vec2 move, float deadZone = 0.6f);

    /// The nearest object that both are, or are below. None when either is missing.
    static GameObject* FindCommonRoot(GameObject* first, GameObject* second);

protected:
    void OnEnable() override;
    void OnDisable() override;

    EventSystem& GetEventSystem() const { return *eventSystem; }

    /// Sends exit to what the pointer has left and enter to what it has reached, each up to their common
    /// root. `onLeft` is called in between, if it came straight from another object.
    static void HandlePointerExitAndEnter(PointerEventData& pointer, const Handle<GameObject>& target,
                                          const std::function<void()>& onLeft = {});

private:
    Handle<EventSystem> eventSystem;
    std::unique_ptr<InputQueries> input = std::make_unique<InputQueries>();
};

} // namespace Engine
