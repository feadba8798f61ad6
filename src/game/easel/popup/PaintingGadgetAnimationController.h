#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Toggle.h"

namespace Marovane::Easel {

/// Turns the screen's two gadget switches into states, and into one unpacking of the painter's for each time
/// that a switch is turned on. It sits on the painter, where PaintingGadetPlacement finds it.
class PaintingGadgetAnimationController final : public Component {
public:
    Handle<Toggle> easelButton;
    Handle<Toggle> galleryButton;
    std::string easelOutAnimTrigger = "easelOut";
    std::string galleryOutAnimTrigger = "galleryOut";
    Handle<Animator> marovaneAnim;
    Handle<Transform> backpackTransform; ///< Where the returning gadgets fly.

    /// The switches as they were at this frame's update.
    bool EaselOut() const { return easelOut; }
    bool GalleryOut() const { return galleryOut; }

    static void Describe(TypeBuilder<PaintingGadgetAnimationController>& type);

private:
    void OnUpdate() override;
    void Follow(const Handle<Toggle>& button, const std::string& trigger, bool& out, bool& isOut) const;

    bool easelOut = false;
    bool galleryOut = false;
    bool easelIsOut = false; ///< The trigger has been sent while the switch stays on.
    bool galleryIsOut = false;
};

} // namespace Marovane::Easel
