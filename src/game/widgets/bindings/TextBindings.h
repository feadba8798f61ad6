#pragma once

#include "engine/ui/text/Label.h"
#include "framework/core/labels/ReplaceableText.h"
#include "framework/flow/FlowComponent.h"

// Bindings that fill labels.

namespace Marovane::UI {

/// Fills the places of a pattern such as "{0} of {1}" with fields of any type.
class TextFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<TextFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("parameters", &TextFlowComponent::parameters);
        type.Field("text", &TextFlowComponent::text);
    }

private:
    void OnChanged() override {
        std::vector<FormatArgument> arguments;
        for (const SerializedFlowField& parameter : parameters)
            arguments.push_back(GetText(parameter));

        ReplaceableText& target = text ? *text : Owner().RequireComponent<ReplaceableText>();
        target.SetFormatList(std::move(arguments));
    }

    std::vector<SerializedFlowField> parameters;
    Handle<ReplaceableText> text; ///< Its object's unless given.
};

/// Shows a request's best text so far.
class AsyncTextFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<AsyncTextFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("textField", &AsyncTextFlowComponent::textField);
    }

private:
    void OnChanged() override {
        if (auto* label = Owner().GetComponent<Label>())
            label->SetText(GetData<DataFetchRequest<Stringable>>(textField).BestData().Value());
    }

    SerializedFlowField textField;
};

} // namespace Marovane::UI
