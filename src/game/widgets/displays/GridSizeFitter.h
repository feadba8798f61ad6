#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Makes its rectangle as tall as its children reach, plus its layout group's padding.
class GridSizeFitter final : public Component {
    void OnLateUpdate() override;
};

} // namespace Marovane::UI
