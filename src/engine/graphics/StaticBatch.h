#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// When it starts, merges the static mesh renderers below it into one mesh for each material and patch of
/// ground, to be drawn in their place. From then on those objects can no longer move or hide by themselves.
class StaticBatch : public Component {
public:
    /// The side of a patch. Larger patches take fewer draws, but more of them is drawn out of view.
    float patchSize = 16;

    static void Describe(TypeBuilder<StaticBatch>& type);

protected:
    void OnStart() override;
};

} // namespace Engine
