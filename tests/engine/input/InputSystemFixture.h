#pragma once

#include "engine/input/InputSystem.h"
#include "support/EngineTest.h"
#include "support/FakeDevices.h"

namespace Engine {

class InputSystemFixture : public EngineTest {
protected:
    /// Each frame takes the window's events and then steps the input system.
    void Update(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            input.Update();
        }
    }

    InputSystem& input = InputSystem::Get();
};

} // namespace Engine
