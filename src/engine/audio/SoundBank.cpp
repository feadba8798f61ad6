/*
 * Lists the fields of a sound bank and of all that it holds, each under the name it has in data,
 * with which ones are required and the range of some numbers. The defaults of the others stand in
 * the header.
 */
#include "engine/audio/SoundBank.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

void SoundParameter::Describe(TypeBuilder<SoundParameter>& type) {
    type.Field("name", &SoundParameter::name).Required();
    type.Field("initial", &SoundParameter::initial);
    type.Field("min", &SoundParameter::min);
    type.Field("max", &SoundParameter::max);
    // Not below 0, as ParameterSet::Seek needs a step that is not negative.
    type.Field("seekSpeed", &SoundParameter::seekSpeed).Range(0.0f, 1e9f);
}

void SoundCondition::Describe(TypeBuilder<SoundCondition>& type) {
    type.Field("parameter", &SoundCondition::parameter).Required();
    type.Field("min", &SoundCondition::min);
    type.Field("max", &SoundCondition::max);
}

void SoundModulation::Describe(TypeBuilder<SoundModulation>& type) {
    type.Field("parameter", &SoundModulation::parameter).Required();
    type.Field("curve", &SoundModulation::curve).Required();
}

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("sound", &SoundLayer::sound);
    // With no conditions the layer always plays.
    type.Field("when", &SoundLayer::when);
    type.Field("volumeBy", &SoundLayer::volumeBy);
    type.Field("pitchBy", &SoundLayer::pitchBy);
    type.Field("panBy", &SoundLayer::panBy);
}

void SoundEvent::Describe(TypeBuilder<SoundEvent>& type) {
    type.Field("path", &SoundEvent::path).Required();
    type.Field("bus", &SoundEvent::bus);
    type.Field("parameters", &SoundEvent::parameters);
    type.Field("layers", &SoundEvent::layers);

    type.Field("volume", &SoundEvent::volume).Range(0.0f, 1.0f);
    // At 1 a play may come out anywhere from full volume down to silence.
    type.Field("volumeJitter", &SoundEvent::volumeJitter).Range(0.0f, 1.0f);
    // 12 semitones double or halve the pitch, so 24 allows factors from 0.25 to 4.
    type.Field("pitchJitter", &SoundEvent::pitchJitter).Range(0.0f, 24.0f);

    type.Field("fadeIn", &SoundEvent::fadeIn).Range(0.0f, 60.0f);
    type.Field("fadeOut", &SoundEvent::fadeOut).Range(0.0f, 60.0f);
    // Left empty, the event hushes nothing and AudioSystem checks no bus for it.
    type.Field("hushes", &SoundEvent::hushes);
    type.Field("sustain", &SoundEvent::sustain);

    type.Field("spatial", &SoundEvent::spatial);
    type.Field("minDistance", &SoundEvent::minDistance).Range(0.0f, 1000.0f);
    type.Field("maxDistance", &SoundEvent::maxDistance).Range(0.0f, 1000.0f);
}

void SoundBus::Describe(TypeBuilder<SoundBus>& type) {
    type.Field("path", &SoundBus::path).Required();
    type.Field("volume", &SoundBus::volume).Range(0.0f, 1.0f);
}

void SoundSnapshot::Describe(TypeBuilder<SoundSnapshot>& type) {
    type.Field("name", &SoundSnapshot::name).Required();
    // The entries are of type SoundBus, but their volume is read as a factor. One whose path no
    // bus has is without effect.
    type.Field("buses", &SoundSnapshot::buses);
}

void SoundBank::Describe(TypeBuilder<SoundBank>& type) {
    type.Field("buses", &SoundBank::buses);
    type.Field("snapshots", &SoundBank::snapshots);
    type.Field("globalParameters", &SoundBank::globalParameters);
    type.Field("events", &SoundBank::events);
}

} // namespace Engine
