/*
 * Holds the values that pass both ways between a screen's owner and its controls. The slider,
 * toggle, index and text records implement `IValueHandle`, so code can read and write them without
 * knowing their type. Each overrides the accessors for what it holds, and asking for another value
 * throws. `Hash` and `==` go over the same fields, so a changed record can be told from its former
 * copy.
 */
#pragma once

#include "framework/flow/fields/ExposedValue.h"
#include "game/screens/records/IValueHandle.h"

// The states of controls, which the owner of a screen writes and the screen writes back.

namespace Marovane::UI {

struct SliderData final : IValueHandle {
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;

    SliderData() = default;
    SliderData(float value, float min, float max) : value(value), min(min), max(max) {}

    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::SliderField; }
    float FloatValue() const override { return value; }
    // Stores the number as it is: with a range of 0 to 1, a value of 1.5 stays 1.5. The clamping
    // in `SliderMode` does not reach this record.
    void SetFloatValue(float newValue) override { value = newValue; }
    float Min() const override { return min; }
    void SetMin(float newMin) override { min = newMin; }
    float Max() const override { return max; }
    void SetMax(float newMax) override { max = newMax; }

    // The range counts as well as the value, so moving `max` alone makes a different record. A
    // field added to the struct must be added here too, while the defaulted `==` takes it in by
    // itself.
    std::uint32_t Hash() const { return HashFields(value, min, max); }
    // Compares floats exactly, and a NaN makes the record unequal even to itself.
    bool operator==(const SliderData&) const = default;

    // The names are given as strings, so renaming a member does not rename its entry here.
    static void Describe(TypeBuilder<SliderData>& type) {
        type.Field("value", &SliderData::value);
        type.Field("min", &SliderData::min);
        type.Field("max", &SliderData::max);
    }
};

struct ToggleData final : IValueHandle {
    bool isOn = false;

    ToggleData() = default;
    // Explicit, so a bare bool does not turn into a record unnoticed.
    explicit ToggleData(bool isOn) : isOn(isOn) {}

    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::ToggleField; }
    bool BoolValue() const override { return isOn; }
    void SetBoolValue(bool value) override { isOn = value; }

    std::uint32_t Hash() const { return HashFields(isOn); }
    bool operator==(const ToggleData&) const = default;

    static void Describe(TypeBuilder<ToggleData>& type) { type.Field("isOn", &ToggleData::isOn).Shorthand(); }
};

struct SelectedIndexData final : IValueHandle {
    // Starts at the first entry, even where the list is empty, so check it against the list's size
    // before using it.
    int index = 0;

    SelectedIndexData() = default;
    explicit SelectedIndexData(int index) : index(index) {}

    // No kind of settings row stands for a bare index; `None` is an answer, where the base would
    // throw.
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::None; }
    int IntValue() const override { return index; }
    void SetIntValue(int value) override { index = value; }

    std::uint32_t Hash() const { return HashFields(index); }
    bool operator==(const SelectedIndexData&) const = default;

    static void Describe(TypeBuilder<SelectedIndexData>& type) {
        type.Field("index", &SelectedIndexData::index).Shorthand();
    }
};

struct InputFieldData final : IValueHandle {
    std::string stringValue;

    InputFieldData() = default;
    explicit InputFieldData(std::string text) : stringValue(std::move(text)) {}

    /// No display mode stands for a text field, and no row asks for this one.
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::SliderField; }
    std::string StringValue() const override { return stringValue; }
    void SetStringValue(std::string value) override { stringValue = std::move(value); }

    std::uint32_t Hash() const { return HashFields(stringValue); }
    bool operator==(const InputFieldData&) const = default;
};

// Stands apart from `IValueHandle`: it has no display mode or virtual accessors, and its index and
// choices are read directly as fields.
struct SwapperData {
    ExposedValueInt value{};
    TextOptions options{};

    std::uint32_t Hash() const { return HashFields(value, options); }
    bool operator==(const SwapperData&) const = default;
};

} // namespace Marovane::UI
