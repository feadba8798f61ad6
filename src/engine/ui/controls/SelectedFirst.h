#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Names its object as the control that the first press of an arrow key selects while nothing is selected,
/// for as long as it is enabled: the control that a screen offers first to a player at the keyboard.
class SelectedFirst final : public Component {
public:
    static void Describe(TypeBuilder<SelectedFirst>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
