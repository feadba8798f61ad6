#pragma once

#include "framework/flow/FlowComponent.h"

namespace Marovane::UI {

/// One model of the player's own in a list: shows its portrait on the RawImage named `portrait` as it
/// arrives, and tells the screen of a click with the model's index. A model whose file was refused shows
/// `refused` and cannot be chosen; one that merely has no portrait can.
class VRoidModelFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<VRoidModelFlowComponent>& type);

private:
    void OnCreate() override;
    void OnChanged() override;

    SerializedFlowField model;
    SerializedFlowField onSelected;
    Handle<GameObject> portrait;
    Handle<GameObject> waiting; ///< Shown until the portrait is there, or for a model without one.
    Handle<GameObject> refused;
};

} // namespace Marovane::UI
