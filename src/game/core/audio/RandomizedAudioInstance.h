#pragma once

#include "game/core/audio/ForwardingAudioInstance.h"
#include "game/core/audio/NullAudioInstance.h"

#include <memory>
#include <vector>

namespace Marovane {

/// One sound that plays one of several variants, chosen anew by weight at each Play. What places the sound
/// or sets a parameter reaches every variant; the rest goes to the one chosen last.
class RandomizedAudioInstance final : public ForwardingAudioInstance {
public:
    struct WeightedInstance {
        std::unique_ptr<IAudioInstance> instance;
        float weight = 1.0f;
    };

    explicit RandomizedAudioInstance(std::vector<WeightedInstance> instances);

    RandomizedAudioInstance(const RandomizedAudioInstance&) = delete;
    RandomizedAudioInstance& operator=(const RandomizedAudioInstance&) = delete;

    void AttachTo(const Transform& transform) override;
    void SetPosition(const Vec3& position) override;
    bool SetParameter(std::string_view parameter, float value) override;
    void Play() override;
    void Release() override;

private:
    IAudioInstance& Target() const override { return *current; }

    std::vector<WeightedInstance> instances;
    NullAudioInstance beforeFirstPlay;
    IAudioInstance* current = &beforeFirstPlay;
};

} // namespace Marovane
