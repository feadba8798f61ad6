#pragma once

#include "game/contracts/actors/IActorMotor.h"
#include "game/input/cursor/SystemCursors.h"
#include "game/input/intents/ControllerInputReader.h"
#include "game/input/intents/StyleIntentBroadcaster.h"

#include <array>

namespace Marovane::InputManagement {

/// The upright capsule in front of the character in which a gamepad looks for its target.
struct GamepadTargeting {
    float interactRange = 1.5f; ///< Its radius.
    float interactCapsuleHeight = 1.5f;
    float radiusOffset = 0.5f; ///< How far ahead it stands, in radii.

    /// How much distance ahead counts against a target, where distance to the side counts 1. The distance is
    /// signed, so a target behind the character scores best.
    float gamepadWhiskerForwardPriority = 0.5f;
};

/// The style of a gamepad: the stick walks the character as seen from the camera, and the button uses what it
/// faces most directly. The system pointer is hidden while it is enabled.
class GamepadIntentBroadcaster final : public StyleIntentBroadcaster {
public:
    GamepadIntentBroadcaster(IPlayerInput& playerInput, int priority, IActorMotor& motor,
                             const GamepadTargeting& targeting = {});

    IntentMode ActiveMode() const override { return IntentMode::Gamepad; }

    void Update() override;
    void Enable() override;

    /// Sends a zero direction, so that a held stick stops driving the character.
    void Disable() override;

private:
    void UpdateTarget();
    Vec3 StickDirection() const;

    Handle<IActorMotor> actorMotor;
    GamepadTargeting targeting;
    ControllerInputReader controllerInputReader;
    std::array<Collider*, maxQueryColliders> colliders{};
    HiddenCursor cursor;
    int disableCount = 0; ///< Shows when a listener has disabled the broadcaster in the middle of an update.
};

} // namespace Marovane::InputManagement
