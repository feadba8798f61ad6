#pragma once

#include "engine/graphics/Sprite.h"
#include "game/screens/records/IValueHandle.h"

namespace Marovane::UI {

/// One option on its way between the settings logic and the row that shows it. The logic writes it through
/// the view of its kind: `handle = handle.SelectMode<SliderMode>().SetMinMax(0, 1).SetValue(volume).Apply();`
struct ModularValueHandle final : IValueHandle {
    ValueDisplayMode displayMode = ValueDisplayMode::None;
    bool boolValue = false;
    int intValue = 0; ///< A swapper's index, or the number of clicks on a button.
    float floatValue = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    std::string format;  ///< Of a slider's value. It takes no part in equality.
    TextOptions options; ///< A swapper's choices, or a button's caption.

    /// The view works on a copy.
    template<class Mode>
    Mode SelectMode() const {
        return Mode(*this);
    }

    bool IsInDisplayMode(ValueDisplayMode mode) const { return displayMode == mode; }

    ValueDisplayMode DisplayMode() const override { return displayMode; }
    void SetDisplayMode(ValueDisplayMode mode) override { displayMode = mode; }
    bool BoolValue() const override { return boolValue; }
    void SetBoolValue(bool value) override { boolValue = value; }
    int IntValue() const override { return intValue; }
    void SetIntValue(int value) override { intValue = value; }
    float FloatValue() const override { return floatValue; }
    void SetFloatValue(float value) override { floatValue = value; }
    float Min() const override { return min; }
    void SetMin(float value) override { min = value; }
    float Max() const override { return max; }
    void SetMax(float value) override { max = value; }
    TextOptions Options() const override { return options; }
    void SetOptions(TextOptions value) override { options = std::move(value); }
    std::string Format() const override { return format; }
    void SetFormat(std::string value) override { format = std::move(value); }

    std::uint32_t Hash() const {
        return HashFields(displayMode, boolValue, intValue, floatValue, min, max, options);
    }
    bool operator==(const ModularValueHandle& other) const { return Compared() == other.Compared(); }

private:
    using ComparedFields = std::tuple<ValueDisplayMode, bool, int, float, float, float, const TextOptions&>;

    ComparedFields Compared() const {
        return {displayMode, boolValue, intValue, floatValue, min, max, options};
    }
};

/// A copy of a handle, seen as one kind of row. Apply answers the finished copy.
template<ValueDisplayMode Kind>
class ValueHandleMode {
public:
    explicit ValueHandleMode(ModularValueHandle selected) : handle(std::move(selected)) {
        handle.displayMode = Kind;
    }

    [[nodiscard]] ModularValueHandle Apply() const { return handle; }

protected:
    ModularValueHandle handle;
};

using HeaderMode = ValueHandleMode<ValueDisplayMode::Header>;

struct SliderMode : ValueHandleMode<ValueDisplayMode::SliderField> {
    using ValueHandleMode::ValueHandleMode;

    float GetValue() const { return handle.floatValue; }
    std::pair<float, float> GetMinMax() const { return {handle.min, handle.max}; }

    SliderMode& SetValue(float value) {
        handle.floatValue = value;
        return *this;
    }

    SliderMode& SetMinMax(float min, float max) {
        handle.min = min;
        handle.max = max;
        return SetValue(Clamp(handle.floatValue, min, max));
    }

    SliderMode& SetFormat(std::string format) {
        handle.format = std::move(format);
        return *this;
    }

    /// Clamps the value into the range.
    [[nodiscard]] ModularValueHandle Apply() const {
        return SliderMode(handle).SetMinMax(handle.min, handle.max).handle;
    }
};

struct ToggleMode : ValueHandleMode<ValueDisplayMode::ToggleField> {
    using ValueHandleMode::ValueHandleMode;

    bool GetValue() const { return handle.boolValue; }

    ToggleMode& SetValue(bool value) {
        handle.boolValue = value;
        return *this;
    }
};

struct SwapperMode : ValueHandleMode<ValueDisplayMode::SwapperField> {
    using ValueHandleMode::ValueHandleMode;

    int GetSelectedIndex() const { return handle.intValue; }
    TextOptions GetOptions() const { return handle.options; }

    SwapperMode& SetSelectedIndex(int index) {
        handle.intValue = index;
        return *this;
    }

    SwapperMode& SetOptions(TextOptions options) {
        handle.options = std::move(options);
        return *this;
    }
};

struct ButtonMode : ValueHandleMode<ValueDisplayMode::Button> {
    using ValueHandleMode::ValueHandleMode;

    /// Differs from the count that was written once the button has been clicked.
    int GetValue() const { return handle.intValue; }

    ButtonMode& SetValue(int clicks) {
        handle.intValue = clicks;
        return *this;
    }

    ButtonMode& SetName(Stringable name) {
        handle.options = TextOptions{std::move(name)};
        return *this;
    }
};

/// One row of a settings page.
struct SettingsData {
    Stringable title{};
    ModularValueHandle handle{};

    std::uint32_t Hash() const { return HashFields(title, handle); }
    bool operator==(const SettingsData&) const = default;
};

/// The tab of a settings page.
struct SettingsPageData {
    Ref<Sprite> sprite{};

    std::uint32_t Hash() const { return HashFields(sprite); }
    bool operator==(const SettingsPageData&) const = default;
};

} // namespace Marovane::UI
