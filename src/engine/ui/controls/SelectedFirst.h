#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Names its object as the control that the first press of an arrow key selects while nothing is selected,
/// for as long as it is enabled: the control that a screen offers first to a player at the keyboard. A screen
/// shown over another offers its own, and once it has gone, the one below offers its own again.
class SelectedFirst final : public Component {
public:
    static void Describe(TypeBuilder<SelectedFirst>&) {}

    /// What was offered first before this was enabled, while this is.
    GameObject* Previous() const { return previous.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<GameObject> previous; ///< What was offered first before this.
};

} // namespace Engine
