/*
 * Holds an instance of each variant and points at the one that Play picked last. Placement and
 * parameters go to all of them, so whichever is picked next is already set up.
 */
#include "game/core/audio/RandomizedAudioInstance.h"

#include "game/core/audio/PickByWeight.h"

namespace Marovane {

RandomizedAudioInstance::RandomizedAudioInstance(std::vector<WeightedInstance> instances)
    : instances(std::move(instances)) {}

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
    // The &= does not short-circuit, so a variant that refuses the parameter does not keep it from
    // the later ones.
    for (const WeightedInstance& variant : instances)
        allSucceeded &= variant.instance->SetParameter(parameter, value);
    return allSucceeded;
}

void RandomizedAudioInstance::Play() {
    if (instances.empty())
        return;

    // Before the first Play this is the null instance, which answers that it is not stopped and
    // ignores the Stop.
    if (!current->IsStopped())
        current->Stop(true);

    current = PickByWeight(instances).instance.get();
    current->Play();
}

void RandomizedAudioInstance::Release() {
    for (const WeightedInstance& variant : instances)
        variant.instance->Release();
}

} // namespace Marovane
