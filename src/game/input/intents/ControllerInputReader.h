#pragma once

#include "game/contracts/input/IPlayerInput.h"

namespace Marovane::InputManagement {

/// Turns the move axis into "moving" and "just stopped". `playerInput` must outlive it.
class ControllerInputReader {
public:
    explicit ControllerInputReader(const IPlayerInput& playerInput) : playerInput(playerInput) {}

    /// Once a frame. When the input has no axis, the last answers stand.
    void Poll() {
        if (const std::optional<Vec2> axis = playerInput.GetMoveAxis()) {
            lastMoveAxis = currentMoveAxis;
            currentMoveAxis = *axis;
        }
    }

    /// Longer than 0.1.
    static bool IsQualifiedMove(Vec2 axis) { return glm::dot(axis, axis) > 0.01f; }

    Vec2 CurrentMoveAxis() const { return currentMoveAxis; }
    bool IsMoving() const { return IsQualifiedMove(currentMoveAxis); }
    bool JustStoppedMoving() const { return !IsMoving() && IsQualifiedMove(lastMoveAxis); }
    bool IsControllerInput() const { return IsMoving() || JustStoppedMoving(); }

private:
    const IPlayerInput& playerInput;
    Vec2 currentMoveAxis{0.0f};
    Vec2 lastMoveAxis{0.0f};
};

} // namespace Marovane::InputManagement
