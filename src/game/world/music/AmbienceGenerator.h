#pragma once

#include "engine/audio/AudioSource.h"
#include "game/contracts/world/RegionProps.h"

namespace Marovane::World {

/// Up to three looping beds that fade in and out, with single clips now and then on top. It is heard flat,
/// wherever it stands, so a place's own is bound to its region: one that does not play on awake is a sound
/// of a GenericRegionAmbience, which turns its authored beds on while the player is inside, and all off after.
class AmbienceGenerator final : public Component, public ILoopPlayer {
public:
    struct Bed {
        bool active = false; ///< Counts from the next fade and the next choice of a clip.
        Handle<AudioSource> source;
        Ref<AudioClip> loop;
        float volume = 1.0f;
        Handle<AudioSource> clipsSource; ///< Plays the clips of all active beds, not only of this one.
        std::vector<Ref<AudioClip>> clips;

        static void Describe(TypeBuilder<Bed>& type);
    };

    std::vector<Bed> beds;

    void PlayAmbience();

    /// Ends the clips. A bed that is still active goes on.
    void StopAmbience();

    bool IsRegionBound() const override { return !playOnAwake; }
    void StartSound() override;
    void StopSound() override;

    static void Describe(TypeBuilder<AmbienceGenerator>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void StartFading();
    Routine FadeBeds();
    Routine PlayClips(std::size_t layer);

    /// False once it is where it should be.
    bool Fade(const Bed& bed) const;
    /// Answers what it played.
    Ref<AudioClip> PlayRandomClip(AudioSource& source) const;
    float RandomPause() const;

    bool playOnAwake = false;
    float loopFadeSpeed = 0.1f; ///< Volume a second.
    float loopCutOffVolume = 0.05f;
    int intensity = 1; ///< 0 to 100: the higher, the shorter the pauses.
    int size = 1;      ///< 0 to 100: the higher, the more the clips' volumes differ.
    float clipMaxVolume = 1.0f;

    std::vector<bool> authoredActive;
    RoutineHandle fading;
    std::array<RoutineHandle, 3> clipRoutines;
};

} // namespace Marovane::World
