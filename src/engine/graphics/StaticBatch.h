#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// When it starts, merges the static mesh renderers below it into one mesh for each material and patch of
/// ground, to be drawn in their place. From then on those objects can no longer move or hide by themselves.
///
/// Given a far distance before it starts, it also merges the far stand-ins of those that have one (Mesh::FarStandIn),
/// each kept apart as a group of the merged mesh (MeshGroup), so that a view draws each thing near or far by its
/// own distance.
class StaticBatch : public Component {
public:
    /// The side of a patch. Larger patches take fewer draws, but more of them is drawn out of view.
    float patchSize = 16;

    static void Describe(TypeBuilder<StaticBatch>& type);

    /// From this distance, as a camera sees it (Camera::DistanceAsSeen), a thing of the batch is drawn from its far
    /// stand-in; 0 for never. The level of detail sets it.
    float FarFrom() const { return farFrom; }
    void SetFarFrom(float distance);

protected:
    void OnStart() override;

private:
    float farFrom = 0;
    std::vector<Handle<MeshRenderer>> renderers;
};

} // namespace Engine
