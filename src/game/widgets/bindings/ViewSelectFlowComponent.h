#pragma once

#include "framework/flow/FlowComponent.h"

namespace Marovane::UI {

/// Shows the one of its panels whose index is the bound page, with its lists filled in the same update.
class ViewSelectFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ViewSelectFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("selectedPage", &ViewSelectFlowComponent::selectedPage);
        type.Field("panels", &ViewSelectFlowComponent::panels);
    }

private:
    void OnChanged() override;

    SerializedFlowField selectedPage;
    std::vector<Handle<GameObject>> panels;
    bool isLocked = false;
};

} // namespace Marovane::UI
