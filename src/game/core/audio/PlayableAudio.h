#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/core/audio/IAudioInstance.h"

#include <memory>

namespace Marovane {

/// An authored sound. A one-shot plays to its end and frees itself; a spawned instance belongs to the
/// caller, who must Release it.
class PlayableAudio : public Asset {
public:
    virtual void PlayOneShot() const = 0;
    virtual void PlayOneShot(const Vec3& position) const = 0;
    virtual void PlayOneShotAttached(const Transform& attachTo) const = 0;

    /// Never null.
    virtual std::unique_ptr<IAudioInstance> SpawnInstance() const = 0;
};

} // namespace Marovane
