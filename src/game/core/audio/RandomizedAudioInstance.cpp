#include "game/core/audio/RandomizedAudioInstance.h"

#include "game/core/audio/PickByWeight.h"

namespace Marovane {

RandomizedAudioInstance::RandomizedAudioInstance(std::vector<WeightedInstance> instances)
    : instances(std::move(instances)) {}

bool RandomizedAudioInstance::IsPlaying() const {
    return current->IsPlaying();
}

bool RandomizedAudioInstance::IsPaused() const {
    return current->IsPaused();
}

bool RandomizedAudioInstance::IsStopped() const {
    return current->IsStopped();
}

void RandomizedAudioInstance::AttachTo(const Transform& transform) {
    for (const WeightedInstance& variant : instances)
        variant.instance->AttachTo(transform);
}

void RandomizedAudioInstance::SetPosition(const Vec3& position) {
    for (const WeightedInstance& variant : instances)
        variant.instance->SetPosition(position);
}

bool RandomizedAudioInstance::SetParameter(std::string_view parameter, float value) {
    bool allSucceeded = true;
    for (const WeightedInstance& variant : instances)
        allSucceeded &= variant.instance->SetParameter(parameter, value);
    return allSucceeded;
}

bool RandomizedAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    return current->GetParameter(parameter, value);
}

float RandomizedAudioInstance::GetPosition() const {
    return current->GetPosition();
}

void RandomizedAudioInstance::Play() {
    if (instances.empty())
        return;

    if (!current->IsStopped())
        current->Stop(true);

    current = PickByWeight(instances).instance.get();
    current->Play();
}

void RandomizedAudioInstance::Pause() {
    current->Pause();
}

void RandomizedAudioInstance::UnPause() {
    current->UnPause();
}

void RandomizedAudioInstance::Stop(bool immediately) {
    current->Stop(immediately);
}

void RandomizedAudioInstance::Release() {
    for (const WeightedInstance& variant : instances)
        variant.instance->Release();
}

} // namespace Marovane
