/*
 * Writes bound values to a screen: each binding reads its field in OnChanged and passes it on to
 * another object's active state or to the CanvasGroup beside it. No binding remembers what it
 * wrote. Where two of them drive the same property, such as the alpha of one group, the later
 * write stands.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/flow/FlowComponent.h"

// Bindings that show and hide parts of a screen.

namespace Marovane::UI {

/// Switches another object on and off. It cannot be its own, which would stop the binding too.
class SetActiveFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetActiveFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("boolean", &SetActiveFlowComponent::boolean);
        type.Field("invert", &SetActiveFlowComponent::invert);
        // Required because OnChanged uses the handle without testing it.
        type.Field("childToSetActive", &SetActiveFlowComponent::childToSetActive).Required();
    }

private:
    // Comparing with != flips the flag when invert is set: true with invert gives true != true,
    // which is false, so the object goes off.
    void OnChanged() override { childToSetActive->SetActive(GetData<bool>(boolean) != invert); }

    SerializedFlowField boolean;
    bool invert = false;
    Handle<GameObject> childToSetActive;
};

// Copies a bound number into the alpha of the CanvasGroup on its own object. The value goes
// through as it is, with no clamping here.
class CanvasGroupAlphaFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<CanvasGroupAlphaFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("alpha", &CanvasGroupAlphaFlowComponent::alpha);
    }

private:
    void OnChanged() override { Owner().RequireComponent<CanvasGroup>().SetAlpha(GetData<float>(alpha)); }

    SerializedFlowField alpha;
};

/// Drives any of the three properties of its CanvasGroup with one flag.
class CanvasGroupFlowComponent final : public FlowComponent {
public:
    /// In data: `true`, or `{enabled: true, invert: true}`.
    struct BoolTuple {
        // Off by default, and a property that is off is left as it stands rather than reset.
        bool enabled = false;
        bool invert = false;

        static void Describe(TypeBuilder<BoolTuple>& type) {
            // The shorthand lets a bare value stand for this member, so invert keeps its default
            // of false.
            type.Field("enabled", &BoolTuple::enabled).Shorthand();
            type.Field("invert", &BoolTuple::invert);
        }
    };

    static void Describe(TypeBuilder<CanvasGroupFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("isEnabled", &CanvasGroupFlowComponent::isEnabled);
        type.Field("setInteractable", &CanvasGroupFlowComponent::setInteractable);
        type.Field("setBlocksRaycasts", &CanvasGroupFlowComponent::setBlocksRaycasts);
        type.Field("setVisible", &CanvasGroupFlowComponent::setVisible);
    }

private:
    // One flag can drive properties in opposite directions: with the flag false, a plain
    // setInteractable gives false while an inverted setVisible gives an alpha of 1.
    void OnChanged() override {
        auto& group = Owner().RequireComponent<CanvasGroup>();
        const bool flag = GetData<bool>(isEnabled);

        if (setInteractable.enabled)
            group.SetInteractable(flag != setInteractable.invert);
        if (setBlocksRaycasts.enabled)
            group.SetBlocksRaycasts(flag != setBlocksRaycasts.invert);
        // Changes nothing but the alpha. Whether a hidden group still takes input is up to the two
        // properties above.
        if (setVisible.enabled)
            group.SetAlpha(flag != setVisible.invert ? 1.0f : 0.0f);
    }

    SerializedFlowField isEnabled;
    BoolTuple setInteractable;
    BoolTuple setBlocksRaycasts;
    BoolTuple setVisible;
};

} // namespace Marovane::UI
