/*
 * Picks one of two serialized colours in OnChanged and puts it on a component of the owning
 * object. One binding decides by a bool, the other by comparing two whole numbers. Both read their
 * fields afresh and keep no state between calls, so a repeated call with the same data gives the
 * same colour.
 */
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/FlowComponent.h"

// Bindings that choose between two colours.

namespace Marovane::UI {

/// Colours the sprite of its object, or else its graphic.
class BoolColorFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<BoolColorFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("boolValue", &BoolColorFlowComponent::boolValue);
        type.Field("trueColor", &BoolColorFlowComponent::trueColor);
        type.Field("falseColor", &BoolColorFlowComponent::falseColor);
    }

private:
    void OnChanged() override {
        const Color color = GetData<bool>(boolValue) ? trueColor : falseColor;
        // A sprite takes precedence. The graphic is looked up only without one, so the object
        // needs at least one of the two.
        if (auto* sprite = Owner().GetComponent<SpriteRenderer>())
            sprite->color = color;
        else
            Owner().RequireComponent<Graphic>().SetColor(color);
    }

    SerializedFlowField boolValue;
    Color trueColor = Color::white;
    Color falseColor = Color::white;
};

/// Colours a label such as "4 / 5" once the count has reached its limit.
class TextColorOnMaxFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<TextColorOnMaxFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("minField", &TextColorOnMaxFlowComponent::minField);
        type.Field("maxField", &TextColorOnMaxFlowComponent::maxField);
        type.Field("normalColor", &TextColorOnMaxFlowComponent::normalColor).Required();
        type.Field("thresholdColor", &TextColorOnMaxFlowComponent::thresholdColor).Required();
    }

private:
    void OnChanged() override {
        // Strictly less: 4 of 5 has room and stays normal, while 5 of 5 and 6 of 5 both take the
        // threshold colour.
        const bool hasRoom = GetData<int>(minField) < GetData<int>(maxField);
        Owner().RequireComponent<Label>().SetColor(hasRoom ? normalColor : thresholdColor);
    }

    SerializedFlowField minField;
    SerializedFlowField maxField;
    Color normalColor;
    Color thresholdColor;
};

} // namespace Marovane::UI
