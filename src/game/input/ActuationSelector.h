#pragma once

#include "engine/input/InputControl.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::InputManagement {

/// Weighs a control between evaluations: a stick or button by how far it is actuated, a position by how much
/// its distance from the origin has changed.
class InputMagnitude {
public:
    float Evaluate(const InputControl& control);

private:
    float lastMagnitude = 0.0f;
};

/// Provides IActuationSelector: the family of devices that is actuated most, and the same one as before
/// while none clearly is. It starts as Gamepad, and works out an answer at most once an input update.
class ActuationSelector final : public InjectBehaviour, public IActuationSelector {
public:
    ActuationScheme Current() override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IActuationSelector>(this); }
    void OnCreate() override;
    void MarkDirty() { dirty = true; }

    float WeighGamepad();
    float WeighPointer();

    ActuationScheme current = ActuationScheme::Gamepad;
    bool dirty = true;
    InputMagnitude pointer;
    InputMagnitude leftStick;
    InputMagnitude rightStick;
};

} // namespace Marovane::InputManagement
