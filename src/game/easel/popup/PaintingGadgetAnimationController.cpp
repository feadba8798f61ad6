/*
 * Reads two switches each update, publishes their states, and fires the painter's animation
 * trigger once whenever one goes from off to on.
 */
#include "game/easel/popup/PaintingGadgetAnimationController.h"

namespace Marovane::Easel {

void PaintingGadgetAnimationController::Describe(TypeBuilder<PaintingGadgetAnimationController>& type) {
    using Self = PaintingGadgetAnimationController;
    type.Field("easelButton", &Self::easelButton).Required();
    type.Field("galleryButton", &Self::galleryButton).Required();
    type.Field("easelOutAnimTrigger", &Self::easelOutAnimTrigger);
    type.Field("galleryOutAnimTrigger", &Self::galleryOutAnimTrigger);
    type.Field("marovaneAnim", &Self::marovaneAnim).Required();
    type.Field("backpackTransform", &Self::backpackTransform).Required();
}

void PaintingGadgetAnimationController::OnUpdate() {
    Follow(easelButton, easelOutAnimTrigger, easelOut, easelIsOut);
    Follow(galleryButton, galleryOutAnimTrigger, galleryOut, galleryIsOut);
}

void PaintingGadgetAnimationController::Follow(const Handle<Toggle>& button, const std::string& trigger,
                                               bool& out, bool& isOut) const {
    // A missing button counts as off.
    out = button && button->IsOn();
    // isOut remembers that the trigger was sent. A switch read as on, on, off, on therefore fires
    // twice, at the first and the last reading; without it the trigger would be set in every
    // frame.
    if (out && !isOut) {
        marovaneAnim->SetTrigger(trigger);
        isOut = true;
    } else if (!out) {
        isOut = false;
    }
}

} // namespace Marovane::Easel
