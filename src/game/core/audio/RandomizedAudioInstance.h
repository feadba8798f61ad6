#pragma once

#include "game/core/audio/NullAudioInstance.h"

#include <memory>
#include <vector>

namespace Marovane {

/// One sound that plays one of several variants, chosen anew by weight at each Play.
class RandomizedAudioInstance final : public IAudioInstance {
public:
    struct WeightedInstance {
        std::unique_ptr<IAudioInstance> instance;
        float weight = 1.0f;
    };

    explicit RandomizedAudioInstance(std::vector<WeightedInstance> instances);

    RandomizedAudioInstance(const RandomizedAudioInstance&) = delete;
    RandomizedAudioInstance& operator=(const RandomizedAudioInstance&) = delete;

    bool IsPlaying() const override;
    bool IsPaused() const override;
    bool IsStopped() const override;

    void AttachTo(const Transform& transform) override;
    void SetPosition(const Vec3& position) override;
    bool SetParameter(std::string_view parameter, float value) override;
    bool GetParameter(std::string_view parameter, float& value) const override;
    float GetPosition() const override;

    void Play() override;
    void Pause() override;
    void UnPause() override;
    void Stop(bool immediately) override;
    void Release() override;

private:
    std::vector<WeightedInstance> instances;
    NullAudioInstance beforeFirstPlay;
    IAudioInstance* current = &beforeFirstPlay;
};

} // namespace Marovane
