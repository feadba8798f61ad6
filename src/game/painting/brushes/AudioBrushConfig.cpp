/*
 * Turns a brush's audio settings into sounds that follow a stroke. SpawnInstance builds an object
 * with its own loop, slash and dot sounds; angle, size, speed and position go to all three, under
 * parameter names read through a reference to the config. The loop runs from PlayBrushAudio to
 * StopBrushAudio, while the dot and the slash are started and told to end in one step.
 */
#include "game/painting/brushes/AudioBrushConfig.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/IBrushAudioInstance.h"

namespace Marovane::Painting {

namespace {

class PaintingAudioInstance final : public IBrushAudioInstance {
public:
    explicit PaintingAudioInstance(const AudioBrushConfig& config)
        : config(config),
          loop(config.loopAudio->SpawnInstance()),
          slash(config.slashAudio->SpawnInstance()),
          dot(config.dotAudio->SpawnInstance()) {}

    void SetBrushAngle(float angle) override { SetOnAll(config.angleParameter, angle); }
    void SetBrushSize(float size) override { SetOnAll(config.sizeParameter, size); }
    void SetBrushSpeed(float speed) override { SetOnAll(config.speedParameter, speed); }

    void SetRelativePosition(float x, float y) override {
        SetOnAll(config.relativeXParameter, x);
        SetOnAll(config.relativeYParameter, y);
    }

    void SetIsSlashing(float value) override {
        // Only exactly 1 sounds the slash: 0, or a value between such as 0.5, returns before the
        // parameter is set.
        if (value != 1.0f)
            return;

        slash->SetParameter(config.isSlashing, value);
        PlayOnce(*slash);
    }

    void PlayBrushAudio() override {
        // The exchange yields the former state, so a repeated call while the loop runs neither
        // restarts it nor repeats the dot.
        if (std::exchange(isLooping, true))
            return;

        PlayOnce(*dot);
        loop->Play();
    }

    void StopBrushAudio() override {
        if (std::exchange(isLooping, false))
            loop->Stop(/*immediately=*/false);
    }

    void ReleaseBrushAudio() override {
        for (IAudioInstance* sound : {loop.get(), slash.get(), dot.get()})
            sound->StopAndRelease(/*immediately=*/false);
    }

private:
    static void PlayOnce(IAudioInstance& sound) {
        sound.Play();
        // This stop is not immediate, so the sound may finish, and no later call is needed to end
        // it.
        sound.Stop(/*immediately=*/false);
    }

    void SetOnAll(const std::string& parameter, float value) {
        // Silent sounds are set too, so the next dot or slash starts with the stroke's latest
        // values.
        for (IAudioInstance* sound : {loop.get(), slash.get(), dot.get()})
            sound->SetParameter(parameter, value);
    }

    const AudioBrushConfig& config;
    std::unique_ptr<IAudioInstance> loop;
    std::unique_ptr<IAudioInstance> slash;
    std::unique_ptr<IAudioInstance> dot;
    bool isLooping = false; ///< The loop's own answer would count its fading tail.
};

} // namespace

void AudioBrushConfig::Describe(TypeBuilder<AudioBrushConfig>& type) {
    type.Field("loopAudio", &AudioBrushConfig::loopAudio).Required();
    type.Field("dotAudio", &AudioBrushConfig::dotAudio).Required();
    type.Field("slashAudio", &AudioBrushConfig::slashAudio).Required();
    type.Field("pickedBrushAudio", &AudioBrushConfig::pickedBrushAudio).Required();
    type.Field("speedParameter", &AudioBrushConfig::speedParameter);
    type.Field("sizeParameter", &AudioBrushConfig::sizeParameter);
    type.Field("angleParameter", &AudioBrushConfig::angleParameter);
    type.Field("relativeXParameter", &AudioBrushConfig::relativeXParameter);
    type.Field("relativeYParameter", &AudioBrushConfig::relativeYParameter);
    type.Field("isSlashing", &AudioBrushConfig::isSlashing);
}

std::unique_ptr<IBrushAudioInstance> AudioBrushConfig::SpawnInstance() const {
    return std::make_unique<PaintingAudioInstance>(*this);
}

} // namespace Marovane::Painting
