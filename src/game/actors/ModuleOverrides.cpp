/*
 * Lets others put motors on top of an actor's own and take them off again. The container starts
 * with the null motor, so there is a current one from the beginning. Each StackModuleOverride
 * counts its pushes and pops as many.
 */
#include "game/actors/ModuleOverrides.h"

#include "game/actors/motion/SimpleMotors.h"

namespace Marovane::Actors {

ModuleOverrideContainer::ModuleOverrideContainer() : motors{NullActorMotor::Constant()} {}

std::unique_ptr<IModuleOverride> ModuleOverrideContainer::Push() {
    return std::make_unique<StackModuleOverride>(*this);
}

void ModuleOverrideContainer::PushMotor(std::shared_ptr<IActorMotor> motor) {
    Current()->SetEnabled(false);
    motors.push_back(std::move(motor));
}

void ModuleOverrideContainer::PopMotor() {
    // Held, so that the motor outlives its removal from the stack until Destroy has run.
    const std::shared_ptr<IActorMotor> removed = Current();
    motors.pop_back();

    removed->Destroy();
    Current()->SetEnabled(true);
}

void StackModuleOverride::Override(Modules overrides) {
    if (!overrides.motor || !container)
        return;

    container->PushMotor(std::move(overrides.motor));
    ++pushedCount;
}

void StackModuleOverride::Pop() {
    while (pushedCount > 0 && container) {
        // Counted down first, so that a Pop called from the motor's Destroy does not remove this
        // one twice.
        --pushedCount;
        container->PopMotor();
    }
}

void ForbiddenModuleOverride::Override(Modules overrides) {
    // The refused motor never reaches a stack, so nothing else here would destroy it.
    if (overrides.motor)
        overrides.motor->Destroy();
}

void MultiTargetModuleOverride::Override(Modules overrides) {
    for (const auto& target : targets)
        target->Override(overrides);
}

void MultiTargetModuleOverride::Pop() {
    for (const auto& target : targets)
        target->Pop();
}

} // namespace Marovane::Actors
