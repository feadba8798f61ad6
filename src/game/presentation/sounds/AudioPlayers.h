/*
 * Ties sounds to moments in a component's life, to debug keys, to triggers and to calls through an
 * interface. Components that hold a sound do it through a HeldSound, which drops the earlier
 * instance before it takes a new one, so repeated starts do not pile up. The others fire one-shots
 * and have nothing to clean up.
 */
#pragma once

#include "game/actors/TransformNode.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/contracts/world/RegionProps.h"
#include "game/presentation/sounds/HeldSound.h"

namespace Marovane::Presentation {

/// Clicks once as it starts, with the sound of the ground below it.
class ClickAudioPlayer final : public Component {
public:
    static void Describe(TypeBuilder<ClickAudioPlayer>& type);

private:
    void OnStart() override;

    Ref<PlayableAudio> clickAudio;
    std::string parameterName;
};

/// Sounds while it is enabled.
class EnableDisableSound final : public Component {
public:
    static void Describe(TypeBuilder<EnableDisableSound>& type);

private:
    // Enabling again makes a new instance and does not resume the old one, which OnDisable has
    // dropped.
    void OnEnable() override { sound.Start(audio, GetTransform()); }
    void OnDisable() override { sound.Drop(); }

    Ref<PlayableAudio> audio;
    HeldSound sound;
};

// Sounds at its own position whenever it is called through IInteractSound. The sound is used
// without a check, so it relies on the field being Required in Describe.
class InteractParticleSoundPlayer final : public Component, public IInteractSound {
public:
    static void Describe(TypeBuilder<InteractParticleSoundPlayer>& type);

    void Play() override { audio->PlayOneShot(GetTransform().Position()); }

private:
    Ref<PlayableAudio> audio;
};

/// Sounds once as it starts.
class ParticleAudioPlayer final : public Component {
public:
    static void Describe(TypeBuilder<ParticleAudioPlayer>& type);

private:
    // Relies on the Required field in the same way, as there is no check for an empty sound.
    void OnStart() override { spawnAudio->PlayOneShot(GetTransform().Position()); }

    Ref<PlayableAudio> spawnAudio;
};

// A loop that either begins by itself or waits for whoever holds it as an ILoopPlayer.
class SpatializedLoopPlayer final : public Component, public ILoopPlayer {
public:
    Ref<PlayableAudio> audio;
    // When true, OnStart leaves the loop silent and StartSound has to be called from outside.
    bool regionBound = false;

    static void Describe(TypeBuilder<SpatializedLoopPlayer>& type);

    bool IsRegionBound() const override { return regionBound; }
    // A second call restarts the loop: the held instance is dropped before the new one plays.
    void StartSound() override { sound.Start(audio, GetTransform()); }
    void StopSound() override { sound.Drop(); }

private:
    void OnStart() override;
    void OnDestroy() override { StopSound(); }

    HeldSound sound;
};

/// Plays on the debug key 1, and stops on 2.
class KeyToggleableAudio final : public Component {
public:
    static void Describe(TypeBuilder<KeyToggleableAudio>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    // The one instance made in OnStart survives every Stop, so it is let go only here.
    void OnDestroy() override { sound.Drop(); }

    Ref<PlayableAudio> audio;
    HeldSound sound;
};

/// Sounds when a trigger fires on the node above it.
class TriggeredAudio final : public Actors::TriggerListener {
public:
    static void Describe(TypeBuilder<TriggeredAudio>& type);

private:
    void AddListeners(Actors::ITriggerBroadcaster& node) override;
    void RemoveListeners(Actors::ITriggerBroadcaster& node) override;
    void PlaySound();

    // Without a trigger no listener is added, and none is removed.
    Ref<Actors::UniqueTrigger> trigger;
    Ref<PlayableAudio> sound;
};

} // namespace Marovane::Presentation
