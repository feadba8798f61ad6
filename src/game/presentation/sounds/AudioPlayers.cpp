/*
 * Starts and stops the small sound components and describes their fields. A sound that runs once
 * is begun and then left alone, while one that must be stopped later stays in the component's
 * HeldSound. A field that may be empty is checked before use, and an empty one leaves the
 * component silent.
 */
#include "game/presentation/sounds/AudioPlayers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/input/DebugInput.h"
#include "game/presentation/steps/Surfaces.h"

namespace Marovane::Presentation {

namespace {

// Lifts the start of the ray so that ground a little above the component is still hit: at height
// 10 the ray starts at 14 and points down.
constexpr float ClickRayHeight = 4.0f;
// Sent when the ray hits a collider without a tag, or with a tag that names no material. When the
// ray hits nothing, the parameter is not set at all.
constexpr float UntaggedGround = 2.0f;

} // namespace

void ClickAudioPlayer::Describe(TypeBuilder<ClickAudioPlayer>& type) {
    type.Field("clickAudio", &ClickAudioPlayer::clickAudio);
    type.Field("parameterName", &ClickAudioPlayer::parameterName);
}

void ClickAudioPlayer::OnStart() {
    if (!clickAudio)
        return;

    const Vec3 position = GetTransform().Position();
    const auto click = clickAudio->SpawnInstance();
    click->SetPosition(position);

    if (const auto hit = Physics::Raycast({position + Axis::up * ClickRayHeight, -Axis::up})) {
        const auto* tag = hit->collider->Owner().GetComponent<SurfaceMaterialTag>();
        const bool isTagged = tag && tag->surfaceMaterial;
        click->SetParameter(parameterName, isTagged ? tag->surfaceMaterial->parameterValue : UntaggedGround);
    }

    // Position and parameter are set before this, so the click has them from its first moment. No
    // member keeps the instance, so it is released here, once it has been started.
    click->Play();
    click->Release();
}

void EnableDisableSound::Describe(TypeBuilder<EnableDisableSound>& type) {
    type.Field("audio", &EnableDisableSound::audio);
}

void InteractParticleSoundPlayer::Describe(TypeBuilder<InteractParticleSoundPlayer>& type) {
    type.Field("audio", &InteractParticleSoundPlayer::audio).Required();
}

void ParticleAudioPlayer::Describe(TypeBuilder<ParticleAudioPlayer>& type) {
    type.Field("spawnAudio", &ParticleAudioPlayer::spawnAudio).Required();
}

void SpatializedLoopPlayer::Describe(TypeBuilder<SpatializedLoopPlayer>& type) {
    type.Field("audio", &SpatializedLoopPlayer::audio);
    type.Field("regionBound", &SpatializedLoopPlayer::regionBound);
}

void SpatializedLoopPlayer::OnStart() {
    // The missing sound is reported first, so a region-bound player gets the warning too. A
    // region-bound player with a sound stays silent here and waits for a call to StartSound.
    if (!audio)
        Log::Warning("The loop player of {} has no sound assigned", Owner().Name());
    else if (!regionBound)
        StartSound();
}

void KeyToggleableAudio::Describe(TypeBuilder<KeyToggleableAudio>& type) {
    type.Field("audio", &KeyToggleableAudio::audio);
}

void KeyToggleableAudio::OnStart() {
    if (!audio)
        Log::Warning("{} has no sound assigned", Owner().Name());

    // With no sound this leaves the holder empty, and the checks in OnUpdate then skip both keys.
    sound.Prepare(audio, GetTransform());
}

void KeyToggleableAudio::OnUpdate() {
    using InputManagement::DebugInput::GetKeyDown;

    // Stop is handled before Play, so pressing both keys in one frame leaves the sound started.
    // The instance is kept, not dropped, so that key 1 can play it again.
    if (sound && GetKeyDown(Key::Digit2))
        sound->Stop(false);
    if (sound && GetKeyDown(Key::Digit1))
        sound->Play();
}

void TriggeredAudio::Describe(TypeBuilder<TriggeredAudio>& type) {
    type.Field("trigger", &TriggeredAudio::trigger);
    type.Field("sound", &TriggeredAudio::sound);
}

void TriggeredAudio::AddListeners(Actors::ITriggerBroadcaster& node) {
    // RemoveListeners must pass the same id and the same method to undo this, so the trigger may
    // not change between the two calls.
    if (trigger)
        node.AddTriggerListener(trigger->Id(), {this, &TriggeredAudio::PlaySound});
}

void TriggeredAudio::RemoveListeners(Actors::ITriggerBroadcaster& node) {
    if (trigger)
        node.RemoveTriggerListener(trigger->Id(), {this, &TriggeredAudio::PlaySound});
}

void TriggeredAudio::PlaySound() {
    if (sound)
        sound->PlayOneShotAttached(GetTransform());
}

} // namespace Marovane::Presentation
