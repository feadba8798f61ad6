#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "framework/core/labels/ReplaceableText.h"

// Labels that follow a slider.

namespace Marovane::UI {

/// Fills a pattern with the value of its object's slider.
class SliderWithText final : public Component {
public:
    static void Describe(TypeBuilder<SliderWithText>& type) {
        type.Field("text", &SliderWithText::text).Required();
    }

private:
    void OnStart() override {
        auto& slider = Owner().RequireComponent<Slider>();
        slider.onValueChanged.Add(this, &SliderWithText::Show);
        Show(slider.Value());
    }

    void Show(float value) { text->SetFormat(value); }

    Handle<ReplaceableText> text;
};

/// Shows a slider's value to one decimal, even when it is set silently.
class TempUpdateSliderText final : public Component {
public:
    static void Describe(TypeBuilder<TempUpdateSliderText>& type) {
        type.Field("text", &TempUpdateSliderText::text).Required();
        type.Field("slider", &TempUpdateSliderText::slider).Required();
    }

private:
    void OnUpdate() override {
        text->SetText(FormatValue(static_cast<float>(RoundToInt(slider->Value() * 10.0f)) / 10.0f));
    }

    Handle<Label> text;
    Handle<Slider> slider;
};

} // namespace Marovane::UI
