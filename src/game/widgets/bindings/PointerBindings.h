#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "framework/flow/FlowComponent.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/core/injection/Inject.h"

// Bindings that tell the owner what the pointer does over their object.

namespace Marovane::UI {

/// Raises its event on a press inside its area or, inverted, anywhere else: tapping outside closes a panel.
class ClickAreaFlowComponent final : public FlowComponent,
                                     public IPointerEnterHandler,
                                     public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { isInside = true; }
    void OnPointerExit(PointerEventData&) override { isInside = false; }

    static void Describe(TypeBuilder<ClickAreaFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("onClick", &ClickAreaFlowComponent::onClick);
        type.Field("invertArea", &ClickAreaFlowComponent::invertArea);
    }

private:
    void OnFlowUpdate() override {
        if (input->IsInteractDown() && isInside != invertArea)
            Raise(onClick);
    }

    void OnDisable() override {
        // No exit reaches an object that is switched off under the pointer.
        isInside = false;
        FlowComponent::OnDisable();
    }

    SerializedFlowField onClick;
    bool invertArea = false;

    bool isInside = false;
    InjectReference<IPlayerInput> input;
};

/// Writes in every frame whether the pointer holds its object.
class IsHeldFlowComponent final : public FlowComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { isHeld = true; }
    void OnPointerUp(PointerEventData&) override { isHeld = false; }

    static void Describe(TypeBuilder<IsHeldFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("isHeldField", &IsHeldFlowComponent::isHeldField);
    }

private:
    void OnFlowUpdate() override { EmitData(isHeldField, isHeld); }

    void OnDisable() override {
        FlowComponent::OnDisable();

        // No release will reach it now, and the owner would take the touch as held for ever.
        if (std::exchange(isHeld, false))
            EmitData(isHeldField, false);
    }

    SerializedFlowField isHeldField;
    bool isHeld = false;
};

} // namespace Marovane::UI
