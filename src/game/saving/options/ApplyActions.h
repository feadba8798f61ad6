#pragma once

#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "game/core/audio/BusAudioSettings.h"
#include "game/saving/options/SettingsApplyAction.h"

namespace Marovane::Saving {

/// Sets a mixer bus to an option's value, held within 0 to 1.
class BusVolumeApplyAction final : public SettingsApplyAction {
public:
    std::string key;
    Ref<BusAudioSettings> bus;

    static void Describe(TypeBuilder<BusVolumeApplyAction>& type);

    void Apply(const PlayerOptionsCollection& options) const override;
};

/// Switches to the option's language or, when that is not available, to the first that is.
class LanguageApplyAction final : public SettingsApplyAction {
public:
    std::string key;

    static void Describe(TypeBuilder<LanguageApplyAction>& type);

    void Init(std::string optionKey) { key = std::move(optionKey); }
    void Apply(const PlayerOptionsCollection& options) const override;
};

/// Sets the renderer's quality level and the world's level of detail, each to the nearest that exists.
class QualitySettingsApplyAction final : public SettingsApplyAction {
public:
    std::string key;
    bool applyExpensiveChanges = true; ///< Makes no difference here: the renderer follows a level at once.
    std::vector<int> lodLevels;        ///< One for each quality level.

    static void Describe(TypeBuilder<QualitySettingsApplyAction>& type);

    void Apply(const PlayerOptionsCollection& options) const override;
};

/// Sets the size and the mode of the window. An unknown mode stands for a plain window.
class ResolutionApplyAction final : public SettingsApplyAction {
public:
    std::string widthKey;
    std::string heightKey;
    std::string fullScreenModeKey;
    std::string refreshRateKey;

    static void Describe(TypeBuilder<ResolutionApplyAction>& type);

    void Apply(const PlayerOptionsCollection& options) const override;
};

/// Switches a renderer's ambient occlusion as a switch option says. The quality level decides whether it is
/// drawn at all.
class AmbientOcclusionApplyAction final : public SettingsApplyAction {
public:
    std::string key;
    Ref<AmbientOcclusionFeature> feature;

    static void Describe(TypeBuilder<AmbientOcclusionApplyAction>& type);

    void Apply(const PlayerOptionsCollection& options) const override;
};

} // namespace Marovane::Saving
