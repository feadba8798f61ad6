/*
 * Three flow components that tie the objects of a dialogue window to flow fields. One slides its
 * own rectangle between a remembered origin and an offset from it, one hides an arrow once its
 * trigger is set, and one passes a toggle's state on through a raised field. They do their work in
 * OnChanged. What they keep between calls is small: an origin with a displaced flag, or a flag
 * that the toggle has been looked for.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/FlowComponent.h"
#include "game/screens/records/SpeechData.h"

namespace Marovane::UI {

/// Slides its window aside while another needs the place.
class DialogueDisplaceFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<DialogueDisplaceFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("onDisplace", &DialogueDisplaceFlowComponent::onDisplace);
        type.Field("onReset", &DialogueDisplaceFlowComponent::onReset);
        type.Field("displaceOffset", &DialogueDisplaceFlowComponent::displaceOffset);
        type.Field("duration", &DialogueDisplaceFlowComponent::duration);
    }

private:
    // Once only: a window that is hidden while displaced would otherwise creep further at each showing.
    void OnCreate() override { displaceOrigin = RectTransform::Require(Owner()).AnchoredPosition3D(); }

    // The reset is handled before the wish. If both come in one change, the window jumps home
    // first and then slides out from there when the last wish is true.
    void OnChanged() override {
        RectTransform& rect = RectTransform::Require(Owner());
        if (IsSet(onReset)) {
            // A slide that is still running would carry the window off its origin again at its
            // next step.
            Tween::KillAll(&rect);
            isDisplaced = false;
            rect.SetAnchoredPosition3D(displaceOrigin);
        }

        const auto* wishes = GetShared<Trigger<bool>>(onDisplace);
        // Only the last wish counts, and only if it differs from the present state: true followed
        // by false leaves a resting window where it is.
        if (!wishes || !wishes->IsSet() || wishes->Last() == isDisplaced)
            return;

        isDisplaced = !isDisplaced;
        // Both ends are reckoned from the origin and not from the present position, so a slide
        // reversed halfway still ends exactly. With an origin of y 10 and the default offset, the
        // ends are 14 and 10.
        const Vec3 end = isDisplaced ? displaceOrigin + displaceOffset : displaceOrigin;
        Tween::To(rect, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end,
                  duration)
            .SetEase(Ease::InOutCubic)
            .SetId(&rect);
    }

    SerializedFlowField onDisplace;
    SerializedFlowField onReset;
    Vec3 displaceOffset{0.0f, 4.0f, 0.0f};
    float duration = 0.6f;

    Vec3 displaceOrigin{0.0f};
    bool isDisplaced = false;
};

class NextDialogueArrowHideFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<NextDialogueArrowHideFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("trigger", &NextDialogueArrowHideFlowComponent::trigger);
        type.Field("nextDialogueArrow", &NextDialogueArrowHideFlowComponent::nextDialogueArrow).Required();
    }

private:
    void OnChanged() override {
        if (IsSet(trigger))
            nextDialogueArrow->SetActive(false);
    }

    SerializedFlowField trigger;
    Handle<GameObject> nextDialogueArrow;
};

/// An answer that is ticked. It reports its index and its state at the start, and at each change.
class ResponseOptionFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ResponseOptionFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("text", &ResponseOptionFlowComponent::text);
        type.Field("responseField", &ResponseOptionFlowComponent::responseField);
        type.Field("onValueChanged", &ResponseOptionFlowComponent::onValueChanged);
    }

private:
    void OnChanged() override {
        // The flag is set even if no toggle is found, so the search and its warning happen once,
        // not at each change.
        if (!std::exchange(initialized, true))
            Connect();
        if (text)
            text->SetText(GetData<ResponseOptionData>(responseField).content);
    }

    void Connect() {
        auto* toggle = Owner().GetComponent<Toggle>();
        if (!toggle) {
            Log::Warning("No Toggle connected to ToggleFlowComponent");
            return;
        }

        toggle->onValueChanged.Add(this, &ResponseOptionFlowComponent::Report);
        Report(toggle->IsOn());
    }

    // The group index tells the receiver which option of the list has changed.
    void Report(bool isOn) { Raise(onValueChanged, GroupIndex(), isOn); }

    Handle<Label> text;
    SerializedFlowField responseField;
    SerializedFlowField onValueChanged;
    bool initialized = false;
};

} // namespace Marovane::UI
