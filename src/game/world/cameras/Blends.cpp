/*
 * Ties authored camera blends to virtual cameras through object names. VistaneBlendCamera gives
 * its object the guid of a BlendId, and VistaneBrainBlendConfigAssigner turns a Blends asset into
 * a table of the same guids for the CameraBrain. A blend is therefore found only if the name on
 * the camera's object equals the guid in the table. Both components do their work once, in
 * OnCreate.
 */
#include "game/world/cameras/Blends.h"

#include "engine/camera/CameraBrain.h"

namespace Marovane::World {

void BlendIdBase::Describe(TypeBuilder<BlendIdBase>& type) {
    type.Field("guid", &BlendIdBase::guid).Required();
}

// Renames the whole object that holds the camera, so its authored name is lost. A null camera is
// ignored, which lets callers pass the result of a component search directly.
void BlendId::ApplyTo(VirtualCamera* camera) const {
    if (camera)
        camera->Owner().SetName(guid);
}

void FixedBlendId::Describe(TypeBuilder<FixedBlendId>& type) {
    type.Base<BlendIdBase>();
    type.Field("isAppliedToCamera", &FixedBlendId::isAppliedToCamera);
}

// With the flag off, which is the default, the guid only serves as a name in the table and the
// object keeps its own.
void FixedBlendId::ApplyTo(VirtualCamera* camera) const {
    if (camera && isAppliedToCamera)
        camera->Owner().SetName(guid);
}

void BlendFromTo::Describe(TypeBuilder<BlendFromTo>& type) {
    type.Field("from", &BlendFromTo::from);
    type.Field("to", &BlendFromTo::to);
    type.Field("blend", &BlendFromTo::blend);
}

void Blends::Describe(TypeBuilder<Blends>& type) {
    type.Field("blends", &Blends::blends);
}

Ref<CameraBlendTable> Blends::CreateSettings() const {
    // An end without an id becomes an empty name, and the entry is still added.
    const auto nameOf = [](const Ref<BlendIdBase>& id) { return id ? id->guid : std::string(); };

    auto table = std::make_shared<CameraBlendTable>();
    // Entries keep their authored order, and each call builds a new table, so changing that table
    // leaves the asset as it was.
    for (const BlendFromTo& entry : blends)
        table->blends.push_back({nameOf(entry.from), nameOf(entry.to), entry.blend});
    return table;
}

void VistaneBrainBlendConfigAssigner::Describe(TypeBuilder<VistaneBrainBlendConfigAssigner>& type) {
    type.Field("blends", &VistaneBrainBlendConfigAssigner::blends).Required();
}

void VistaneBrainBlendConfigAssigner::OnCreate() {
    // The table is a snapshot: later changes to the asset do not reach the brain. The pointer is
    // used without a test, relying on the field being marked as required.
    Owner().RequireComponent<CameraBrain>().customBlends = blends->CreateSettings();
}

void VistaneBlendCamera::Describe(TypeBuilder<VistaneBlendCamera>& type) {
    type.Field("blendId", &VistaneBlendCamera::blendId);
}

void VistaneBlendCamera::OnCreate() {
    if (blendId)
        blendId->ApplyTo(Owner().GetComponent<VirtualCamera>());
}

} // namespace Marovane::World
