#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Global.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Engine {

enum class UpdatePass { Fixed, Frame, Late };

/// Private to the scene library: calls the running components, and carries out deferred destruction.
///
/// Its lists hold plain pointers. That is safe because a destroyed object's memory is kept here until the
/// lists have been swept, with no callback on the stack.
class ComponentScheduler {
public:
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    void OnRunningChanged(Component& component);
    void MarkIdle(Component& component, UpdatePass pass);

    /// Starts the components that were enabled since the last pass, then updates all.
    void Run(UpdatePass pass);

    void Defer(Delegate<void()> destroy) { deferred.push_back(std::move(destroy)); }
    void Bury(std::unique_ptr<Object> destroyed) { buried.push_back(std::move(destroyed)); }

    /// Carries out the deferred destruction and frees everything destroyed. Never call it from a callback.
    void Collect();

private:
    void StartNewcomers();
    void List(Component& component);
    void Sweep();

    template<void (Component::*Update)()>
    void UpdateAll(UpdatePass pass);

    std::array<std::vector<Component*>, 3> lists;
    std::vector<Component*> newcomers;
    std::vector<Delegate<void()>> deferred;
    std::vector<std::unique_ptr<Object>> buried;
    bool needsSweep = false;
};

} // namespace Engine
