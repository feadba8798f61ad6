/*
 * Declares bindings whose fields can be set but drive no change in the scene. The one with
 * handlers of its own reads two triggers, a plain one and one that carries floats, from both
 * OnChanged and OnFlowUpdate; each passes its own label, so the log shows which call saw a pulse.
 */
#pragma once

#include "framework/flow/FlowComponent.h"

#include <fmt/ranges.h>

// Bindings that change nothing while the game runs.

namespace Marovane::UI {

class AdvancedToggleGroupFlowComponent final : public FlowComponent {
public:
    FlowUpdateFlags UpdateFlags() const override { return FlowUpdateFlags::Init; }

    static void Describe(TypeBuilder<AdvancedToggleGroupFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("onToggleValueChanged", &AdvancedToggleGroupFlowComponent::onToggleValueChanged);
    }

private:
    SerializedFlowField onToggleValueChanged;
};

class InstantiateChildFlowComponent final : public FlowComponent {};

class HideChildMeshRenderersFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<HideChildMeshRenderersFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("renderersActive", &HideChildMeshRenderersFlowComponent::renderersActive);
    }

private:
    bool renderersActive = false;
};

/// For finding out why a pulse goes unseen: logs each call in which one of its triggers is set.
class TriggerTestFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<TriggerTestFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("basicTrigger", &TriggerTestFlowComponent::basicTrigger);
        type.Field("valueTrigger", &TriggerTestFlowComponent::valueTrigger);
    }

private:
    // This call checks no trigger, so pulses are logged only from the two below.
    void OnInit() override {}
    void OnChanged() override { LogPulses("OnChanged"); }
    void OnFlowUpdate() override { LogPulses("OnUpdate"); }

    void LogPulses(std::string_view call) const {
        if (IsSet(basicTrigger))
            Log::Info("{} Trigger", call);
        // The shared trigger may be absent, hence the null test. One pulse can carry several
        // values, which go on a single line: 1.5 and 2.5 are logged as "1.5, 2.5".
        if (const auto* values = GetShared<Trigger<float>>(valueTrigger); values && values->IsSet())
            Log::Info("{} Trigger<float> {}", call, fmt::join(values->begin(), values->end(), ", "));
    }

    SerializedFlowField basicTrigger;
    SerializedFlowField valueTrigger;
};

} // namespace Marovane::UI
