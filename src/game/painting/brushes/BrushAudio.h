#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/IBrushAudioInstance.h"
#include "game/core/audio/PlayableAudio.h"

#include <memory>

namespace Marovane::Painting {

/// The sounds of one brush. The easel has the form that plays them.
class BrushAudio : public Asset {
public:
    /// A sound that follows the strokes.
    virtual std::unique_ptr<IBrushAudioInstance> SpawnInstance() const = 0;
    virtual void PlayPickedBrushAudio() const = 0;
};

} // namespace Marovane::Painting
