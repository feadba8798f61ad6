#pragma once

#include "game/core/audio/BusAudioSettings.h"

#include <string>

namespace Marovane {

/// The volume of a bus of the sound banks. The player's options are applied before the banks load: such
/// a call answers false, and its volume takes effect when they have.
class MixerBusSettings final : public BusAudioSettings {
public:
    std::string busPath;

    static void Describe(TypeBuilder<MixerBusSettings>& type);

    bool SetSettingVolume(float value) const override;
    bool GetSettingVolume(float& value) const override;
};

} // namespace Marovane
