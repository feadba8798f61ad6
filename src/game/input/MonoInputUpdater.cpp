#include "game/input/MonoInputUpdater.h"

#include "engine/input/InputSystem.h"
#include "game/input/bindings/CustomBindings.h"
#include "game/input/devices/GamepadVirtualMouseDevice.h"

namespace Marovane::InputManagement {
namespace {

struct NewestUpdater {
    Handle<MonoInputUpdater> instance;
};

} // namespace

MonoInputUpdater* MonoInputUpdater::Instance() {
    return Global<NewestUpdater>().instance.Get();
}

void MonoInputUpdater::OnCreate() {
    Global<NewestUpdater>().instance = this;

    // The bindings of "Controls" name these, and are resolved by the first step.
    RegisterCustomBindings(InputSystem::Get().Registry());
    GamepadVirtualMouseDevice::Register();
}

void MonoInputUpdater::OnUpdate() {
    onBeforeUpdate.RaiseGuarded();
    InputSystem::Get().Update();
    onAfterUpdate.RaiseGuarded();
}

} // namespace Marovane::InputManagement
