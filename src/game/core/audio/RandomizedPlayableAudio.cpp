/*
 * Chooses among sound events by weight. A one-shot picks at once and starts only the chosen event,
 * while a spawned instance holds every variant and leaves the pick to each Play.
 */
#include "game/core/audio/RandomizedPlayableAudio.h"

#include "engine/audio/SoundInstance.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/core/audio/PickByWeight.h"
#include "game/core/audio/RandomizedAudioInstance.h"

namespace Marovane {

void RandomizedPlayableAudio::Variant::Describe(TypeBuilder<Variant>& type) {
    type.Field("eventRef", &Variant::eventRef).Required();
    type.Field("weight", &Variant::weight).Range(0.0f, infinity);
    type.Field("parameters", &Variant::parameters);
}

void RandomizedPlayableAudio::Describe(TypeBuilder<RandomizedPlayableAudio>& type) {
    type.Field("variants", &RandomizedPlayableAudio::variants).Required();
}

void RandomizedPlayableAudio::PlayOneShot() const {
    SelectRandom().StartOneShotSafe();
}

void RandomizedPlayableAudio::PlayOneShot(const Vec3& position) const {
    // The event has already started, so it is placed afterwards. Null means that it failed to
    // start, and there is nothing to place.
    if (const auto instance = SelectRandom().StartOneShotSafe())
        instance->SetPosition(position);
}

void RandomizedPlayableAudio::PlayOneShotAttached(const Transform& attachTo) const {
    if (const auto instance = SelectRandom().StartOneShotSafe())
        instance->AttachTo(attachTo);
}

std::unique_ptr<IAudioInstance> RandomizedPlayableAudio::SpawnInstance() const {
    // A variant whose event is missing stays silent when chosen, as a plain event does.
    std::vector<RandomizedAudioInstance::WeightedInstance> instances;
    // With no variants the list stays empty, and Play on the result does nothing, whereas a
    // one-shot throws.
    for (const Variant& variant : variants)
        instances.push_back({variant.SpawnSafeInstance(), variant.weight});
    return std::make_unique<RandomizedAudioInstance>(std::move(instances));
}

const RandomizedPlayableAudio::Variant& RandomizedPlayableAudio::SelectRandom() const {
    // PickByWeight falls back to the last variant, which an empty list does not have.
    if (variants.empty())
        throw std::logic_error(fmt::format("The sound '{}' has no variants", Name()));
    // With weights 1 and 3, a draw of 2.5 passes the first, leaving 1.5, and lands in the second.
    return PickByWeight(variants);
}

} // namespace Marovane
