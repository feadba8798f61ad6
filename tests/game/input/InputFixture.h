/*
 * Sets up the game's input components on top of the engine test base and turns what listeners
 * receive into lines of text that tests can compare. Note makes the listeners, the Text overloads
 * format their arguments, and Hear runs frames and hands over the lines gathered in `heard`.
 */
#pragma once

#include "engine/input/InputSystem.h"
#include "game/contracts/input/IHotkeyInput.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/core/injection/Inject.h"
#include "game/input/MonoInputUpdater.h"
#include "support/EngineTest.h"
#include "support/FakeDevices.h"
#include "support/InputStage.h"

namespace Marovane::InputManagement {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's input components, fed by real window events.
class InputFixture : public EngineTest {
protected:
    // The alias points into this object, so the destructor clears it while `view` still exists.
    InputFixture() { Inject::OverrideAlias<IViewport>(&view); }
    ~InputFixture() override { Inject::ClearAlias<IViewport>(&view); }

    /// A listener that notes its name and arguments in `heard`.
    auto Note(std::string name, bool answer) {
        // With the name "walk", a position and a flag this yields "walk 10,0,20 false". The answer
        // goes back to the caller, and events whose listeners return nothing discard it.
        return [this, name, answer](const auto&... arguments) {
            std::string line = name;
            ((line += " " + Text(arguments)), ...);
            heard.push_back(line);
            return answer;
        };
    }

    /// What the listeners noted up to the end of the next frames.
    std::vector<std::string> Hear(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            AfterFrame();
        }
        // Emptying the list makes each call report only what came since the last one, including
        // lines noted between the two calls.
        return std::exchange(heard, {});
    }

    virtual void AfterFrame() {}

    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(float value) {
        // Rounds to hundredths; adding 0.0f turns a negative zero into a plain one, so -0.001
        // reads "0" and not "-0".
        return fmt::format("{:g}", std::round(value * 100.0f) / 100.0f + 0.0f);
    }
    static std::string Text(Vec2 value) { return Text(value.x) + "," + Text(value.y); }
    static std::string Text(Vec3 value) { return Text(value.x) + "," + Text(value.y) + "," + Text(value.z); }
    static std::string Text(const IInteractable& value) {
        return dynamic_cast<const Component&>(value).Owner().Name();
    }
    static std::string Text(const Handle<IInteractable>& value) {
        return value ? Text(*value) : "(destroyed)";
    }

    // Members are initialised in this order: the components have to be added before their
    // interfaces are looked up and dereferenced below.
    GameObject& host = InputStage::AddInputComponents();
    InputSystem& devices = InputSystem::Get();
    IPlayerInput& player = *Inject::Get<IPlayerInput>();
    IPaintingInput& painting = *Inject::Get<IPaintingInput>();
    InputStage::TopView view;
    std::vector<std::string> heard;
};

} // namespace Marovane::InputManagement
