#pragma once

#include "game/saving/options/OptionValue.h"
#include "game/screens/records/SettingsData.h"

// The kinds of row on a settings page.
namespace Marovane::VenueFlow {

/// Links one of the player's options to one record of the settings screen.
class ISettingsOption {
public:
    virtual ~ISettingsOption() = default;

    virtual UI::SettingsData ToUIValue() const = 0;

    /// The player has changed the row's widget.
    virtual void OverwriteWithUIValue(const UI::ModularValueHandle& handle) = 0;
};

using SettingsOptionPtr = std::shared_ptr<ISettingsOption>;
using Applier = Ref<Saving::SettingsApplyAction>;

class HeaderSettingsOption final : public ISettingsOption {
public:
    explicit HeaderSettingsOption(Stringable title) : title(std::move(title)) {}

    UI::SettingsData ToUIValue() const override;
    void OverwriteWithUIValue(const UI::ModularValueHandle&) override {}

private:
    Stringable title;
};

/// From 0 to 1. Its applier runs at each change, which is so heard before it is confirmed.
class InputSliderSettingsOption final : public ISettingsOption {
public:
    InputSliderSettingsOption(Stringable title, Saving::OptionValue<float> option, std::string format,
                              Applier applier)
        : title(std::move(title)),
          option(std::move(option)),
          format(std::move(format)),
          applier(std::move(applier)) {}

    UI::SettingsData ToUIValue() const override;
    void OverwriteWithUIValue(const UI::ModularValueHandle& handle) override;

private:
    Stringable title;
    Saving::OptionValue<float> option;
    std::string format;
    Applier applier;
};

class InputToggleSettingsOption final : public ISettingsOption {
public:
    InputToggleSettingsOption(Stringable title, Saving::OptionValue<bool> option)
        : title(std::move(title)), option(std::move(option)) {}

    UI::SettingsData ToUIValue() const override;
    void OverwriteWithUIValue(const UI::ModularValueHandle& handle) override { option.Set(handle.boolValue); }

private:
    Stringable title;
    Saving::OptionValue<bool> option;
};

/// What a swapper's row offers. It is asked anew each time, since the device may have changed.
class ISwapperChoices {
public:
    virtual ~ISwapperChoices() = default;

    virtual Stringable Title() const = 0;
    virtual std::vector<Stringable> GenerateOptions() const = 0;
    virtual int CalculateCurrentIndex() const = 0;
    virtual void OnValueChanged(int index) const = 0;
};

/// The choices are those of a page's asset, which outlives it.
class InputSwapperSettingsOption final : public ISettingsOption {
public:
    explicit InputSwapperSettingsOption(const ISwapperChoices& choices) : choices(choices) {}

    UI::SettingsData ToUIValue() const override;
    void OverwriteWithUIValue(const UI::ModularValueHandle& handle) override {
        choices.OnValueChanged(handle.intValue);
    }

private:
    const ISwapperChoices& choices;
};

class InputButtonSettingsOption final : public ISettingsOption {
public:
    InputButtonSettingsOption(Stringable title, Stringable caption, std::function<void()> onClick)
        : title(std::move(title)), caption(std::move(caption)), onClick(std::move(onClick)) {}

    UI::SettingsData ToUIValue() const override;
    void OverwriteWithUIValue(const UI::ModularValueHandle& handle) override;

private:
    Stringable title;
    Stringable caption;
    std::function<void()> onClick;
    int clickCounter = 0;
};

} // namespace Marovane::VenueFlow
