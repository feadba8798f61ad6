/*
 * On every update while the spawner reports a freely turning painting, copies the turn of omniRotY
 * to the canvas container; once that stops, the control is hidden and the container keeps its last
 * rotation.
 */
#include "game/easel/screens/OmniDirRotationMobile.h"

namespace Marovane::Easel {

void OmniDirRotationMobile::Describe(TypeBuilder<OmniDirRotationMobile>& type) {
    type.Field("mobilePaintingSpawner", &OmniDirRotationMobile::mobilePaintingSpawner).Required();
    type.Field("canvasContainer", &OmniDirRotationMobile::canvasContainer).Required();
    type.Field("omniRotY", &OmniDirRotationMobile::omniRotY).Required();
    type.Field("rotaterJoystick", &OmniDirRotationMobile::rotaterJoystick).Required();
}

void OmniDirRotationMobile::OnUpdate() {
    if (mobilePaintingSpawner->IsOmniDir()) {
        rotaterJoystick->Owner().SetActive(true);
        settedActive = true;

        if (mobilePaintingSpawner->IsVertical()) {
            // An upright panel lies a quarter turn round, so the control's turn is taken in the panel's frame.
            static const Quat quarterTurn = glm::angleAxis(glm::radians(90.0f), Vec3(0.0f, 0.0f, 1.0f));
            const Transform* pivot = omniRotY->Parent();
            const Quat parentTurn = pivot ? pivot->LocalRotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
            // The rightmost turn applies first: the control's own, then its parent's, then the
            // quarter turn. With the first two at zero, the container stands at 90 degrees about
            // z.
            canvasContainer->SetLocalRotation(quarterTurn * parentTurn * omniRotY->LocalRotation());
        } else {
            // World rotation is copied here, so the turns of the container's parents make no
            // difference.
            canvasContainer->SetRotation(omniRotY->Rotation());
        }
    } else if (settedActive) {
        rotaterJoystick->Owner().SetActive(false);
        settedActive = false;
    }
}

} // namespace Marovane::Easel
