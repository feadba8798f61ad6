#pragma once

#include "game/saving/options/SettingsConfigurer.h"

namespace Marovane::Saving {

/// The handle through which game code reads and writes one of the player's options.
template<OptionData T>
class OptionValue {
public:
    OptionValue() = default;
    explicit OptionValue(std::string key, T defaultValue = {})
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    const std::string& Key() const { return key; }

    T Value() const { return SettingsConfigurer::GetValue(key, defaultValue); }
    operator T() const { return Value(); }

    /// Changes the live value only: SettingsConfigurer::Apply saves it and makes it take effect.
    void Set(const T& value) const { SettingsConfigurer::SetValue(key, value); }

private:
    std::string key;
    T defaultValue{};
};

} // namespace Marovane::Saving
