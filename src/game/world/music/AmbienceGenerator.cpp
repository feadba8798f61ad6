/*
 * Runs one shared coroutine that fades the loops, and one for each bed that plays single clips.
 * OnStart starts the loops at volume 0 and they keep playing, so switching a bed is only a change
 * of volume. The beds' active flags steer both: the fade reads them each frame, the clip routines
 * at each choice. StartSound and StopSound rewrite the flags before they start or stop the
 * routines.
 */
#include "game/world/music/AmbienceGenerator.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/world/music/AudioExtensions.h"

namespace Marovane::World {

void AmbienceGenerator::OnCreate() {
    // StopSound clears the flags, so StartSound can restore them only from this copy.
    for (const Bed& bed : beds)
        authoredActive.push_back(bed.active);
}

void AmbienceGenerator::OnStart() {
    for (const Bed& bed : beds) {
        if (bed.clipsSource)
            bed.clipsSource->spatial = false;

        bed.source->clip = bed.loop;
        bed.source->loop = true;
        bed.source->spatial = false;
        bed.source->volume = 0.0f;
        bed.source->Play();
    }

    if (playOnAwake)
        PlayAmbience();
}

void AmbienceGenerator::PlayAmbience() {
    StartFading();
    for (std::size_t layer = 0; layer < beds.size(); ++layer) {
        // The check keeps a second call from doubling a layer's clips. at() throws for a fourth
        // bed, before PlayClips could index past its three staggers.
        if (!clipRoutines.at(layer).IsRunning())
            clipRoutines[layer] = StartCoroutine(PlayClips(layer));
    }
}

void AmbienceGenerator::StopAmbience() {
    StartFading();
    for (const RoutineHandle& routine : clipRoutines)
        routine.Stop();
}

void AmbienceGenerator::StartSound() {
    for (std::size_t index = 0; index < beds.size(); ++index)
        beds[index].active = index < authoredActive.size() && authoredActive[index];
    PlayAmbience();
}

void AmbienceGenerator::StopSound() {
    for (Bed& bed : beds)
        bed.active = false;
    StopAmbience();
}

void AmbienceGenerator::StartFading() {
    // A running fade sees changed flags by itself, but it ends once no bed moves, so a later
    // change needs a new one.
    if (!fading.IsRunning())
        fading = StartCoroutine(FadeBeds());
}

Routine AmbienceGenerator::FadeBeds() {
    // Fade moves the volume as it answers, so every bed must be visited: a test that stops at the
    // first match would fade the beds one after another.
    while (std::ranges::count_if(beds, [this](const Bed& bed) { return Fade(bed); }) > 0)
        co_await NextFrame{};
}

bool AmbienceGenerator::Fade(const Bed& bed) const {
    float& volume = bed.source->volume;
    // An active bed is never turned down: one that is already louder than its own volume stays
    // there and counts as done.
    const float target = bed.active ? std::max(bed.volume, volume) : 0.0f;
    const bool isCutOff = !bed.active && volume < loopCutOffVolume;
    volume = isCutOff ? 0.0f : MoveTowards(volume, target, loopFadeSpeed * Time::Delta());
    return volume != target;
}

Routine AmbienceGenerator::PlayClips(std::size_t layer) {
    constexpr std::array staggers{0.0f, 1.5f, 2.5f};
    constexpr float restWithoutClip = 3.0f;
    if (layer > 0)
        co_await WaitSeconds{RandomPause() * staggers[layer]};

    const Handle<AudioSource> source = beds[layer].clipsSource;
    while (source) {
        co_await WaitSeconds{RandomPause()};
        // The source may have gone during the wait.
        if (!source)
            co_return;

        const Ref<AudioClip> clip = PlayRandomClip(*source);
        // At intensity 100 the pauses are 0, and this rest alone slows the loop while there is no
        // clip to play.
        co_await WaitSeconds{clip ? clip->Length() : restWithoutClip};
    }
}

Ref<AudioClip> AmbienceGenerator::PlayRandomClip(AudioSource& source) const {
    std::vector<Ref<AudioClip>> clips;
    for (const Bed& bed : beds) {
        if (bed.active)
            clips.insert(clips.end(), bed.clips.begin(), bed.clips.end());
    }

    Random& random = Random::Shared();
    // With a clipMaxVolume of 0.8 and a size of 25 the volume falls between 0.6 and 0.8.
    source.volume = random.Range(clipMaxVolume * (1.0f - static_cast<float>(size) / 100.0f), clipMaxVolume);
    source.stereoPan = random.Range(-1.0f, 1.0f);
    return AudioExtensions::PlayOneShotSafeRandom(&source, 0.9f, 1.1f, clips);
}

float AmbienceGenerator::RandomPause() const {
    // Intensity 80 gives pauses of 20 to 60 seconds.
    const auto shortest = static_cast<float>(100 - intensity);
    return Random::Shared().Range(shortest, 3.0f * shortest);
}

void AmbienceGenerator::Bed::Describe(TypeBuilder<Bed>& type) {
    type.Field("active", &Bed::active);
    type.Field("source", &Bed::source).Required();
    type.Field("loop", &Bed::loop);
    type.Field("volume", &Bed::volume);
    type.Field("clipsSource", &Bed::clipsSource);
    type.Field("clips", &Bed::clips);
}

void AmbienceGenerator::Describe(TypeBuilder<AmbienceGenerator>& type) {
    type.Field("beds", &AmbienceGenerator::beds).Validate([](const auto& list) {
        return list.size() > 3 ? "may be three at most" : "";
    });
    type.Field("playOnAwake", &AmbienceGenerator::playOnAwake);
    type.Field("loopFadeSpeed", &AmbienceGenerator::loopFadeSpeed);
    type.Field("loopCutOffVolume", &AmbienceGenerator::loopCutOffVolume);
    type.Field("intensity", &AmbienceGenerator::intensity).Range(0, 100);
    type.Field("size", &AmbienceGenerator::size).Range(0, 100);
    type.Field("clipMaxVolume", &AmbienceGenerator::clipMaxVolume);
    type.Method("PlayAmbience", &AmbienceGenerator::PlayAmbience);
    type.Method("StopAmbience", &AmbienceGenerator::StopAmbience);
}

} // namespace Marovane::World
