#pragma once

#include "engine/scene/GameObject.h"
#include "game/input/IInputUpdater.h"

namespace Marovane::InputManagement {

/// The one place where the input system is stepped: once a frame, ahead of the UI and of every other
/// component. While it is disabled the devices' reports wait.
class MonoInputUpdater final : public Component, public IInputUpdater {
public:
    /// The one created last, or null.
    static MonoInputUpdater* Instance();

    int Order() const override { return ExecutionOrder::input; }

private:
    void OnCreate() override;
    void OnEnable() override { onEnable.RaiseGuarded(); }
    void OnUpdate() override;
    void OnDisable() override { onDisable.RaiseGuarded(); }
    void OnDestroy() override { onDestroy.RaiseGuarded(); }
};

} // namespace Marovane::InputManagement
