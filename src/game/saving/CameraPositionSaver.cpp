/*
 * Runs one routine for saving and loading alike, so that both directions use the same field names
 * in the same order.
 */
#include "game/saving/CameraPositionSaver.h"

#include "engine/scene/GameObject.h"

namespace Marovane::Saving {

void CameraPositionSaver::Marshal(IDataObjectMarshaller& marshal) {
    Vec3 position = viewport->Position();
    Quat rotation = viewport->Rotation();
    MarshalField(marshal, "position", position);
    MarshalField(marshal, "rotation", rotation);

    // On a save the locals still hold the viewport's own values, so there is nothing to apply.
    if (marshal.IsRead()) {
        GetTransform().SetPosition(position);
        GetTransform().SetRotation(rotation);
    }
}

} // namespace Marovane::Saving
