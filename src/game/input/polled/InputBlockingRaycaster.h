#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/events/Raycaster.h"

namespace Marovane::InputManagement {

/// Put beside the canvas of a screen that is shown while the player can walk: a touch on that screen is
/// then no touch on the world.
class InputBlockingRaycaster final : public Component {
public:
    /// Whether the raycaster of any enabled one hits something at the pointer.
    static bool IsBlocking(const PointerEventData& eventData);

    /// After the canvas, which makes its raycaster when it is created.
    int Order() const override { return ExecutionOrder::standard + 1; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Raycaster> raycaster;
};

} // namespace Marovane::InputManagement
