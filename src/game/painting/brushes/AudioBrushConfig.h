#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/painting/brushes/BrushAudio.h"

namespace Marovane::Painting {

/// The four sounds of a brush, and the names of the parameters by which the first three follow the stroke.
class AudioBrushConfig final : public BrushAudio {
public:
    Ref<PlayableAudio> loopAudio;
    Ref<PlayableAudio> dotAudio;   ///< When the brush comes down.
    Ref<PlayableAudio> slashAudio; ///< When a stroke sweeps in over the edge.
    Ref<PlayableAudio> pickedBrushAudio;

    std::string speedParameter = "Speed";         ///< 0 to 100.
    std::string sizeParameter = "Size";           ///< 0 to 1, within the brush's limits.
    std::string angleParameter = "Angle";         ///< 0 to 360.
    std::string relativeXParameter = "RelativeX"; ///< -1 to 1, across the canvas.
    std::string relativeYParameter = "RelativeY";
    std::string isSlashing = "IsSlashing";

    static void Describe(TypeBuilder<AudioBrushConfig>& type);

    /// It must not outlive this asset.
    std::unique_ptr<IBrushAudioInstance> SpawnInstance() const override;
    void PlayPickedBrushAudio() const override { pickedBrushAudio->PlayOneShot(); }
};

} // namespace Marovane::Painting
