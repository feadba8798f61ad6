#pragma once

#include "engine/scene/assets/Asset.h"

namespace Marovane {

/// The volume setting of one mixer bus, from 0 to 1. Each call answers whether it succeeded.
class BusAudioSettings : public Asset {
public:
    virtual bool SetSettingVolume(float value) const = 0;
    virtual bool GetSettingVolume(float& value) const = 0;
};

} // namespace Marovane
