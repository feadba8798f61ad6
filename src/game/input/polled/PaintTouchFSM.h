#pragma once

#include "engine/base/Math.h"
#include "game/core/fsm/FSMMachine.h"

#include <functional>

namespace Marovane::InputManagement {

/// Tells the painting gestures apart: one finger draws a stroke, a quick tap puts down one dab, and two
/// fingers pinch to size the brush. Once recognised, a gesture lasts until every finger is up.
class PaintTouchFSM {
public:
    struct Callbacks {
        std::function<void(bool)> changeIsDrawPressed;
        std::function<void(Vec2)> changeDrawPosition;

        /// This update's change: 50 for a spread across the whole width of the screen.
        std::function<void(float)> changeSize;
        std::function<void(bool)> setIsPinching;
    };

    explicit PaintTouchFSM(const Callbacks& callbacks);

    /// Starts again from idle, even when it is enabled already.
    void Enable() { fsm->Enable(); }

    /// Ends the gesture under way.
    void Disable() { fsm->Disable(); }

    /// Once after each input update.
    void Update(float deltaTime) { fsm->Update(deltaTime); }

private:
    FSMMachinePtr fsm;
};

} // namespace Marovane::InputManagement
