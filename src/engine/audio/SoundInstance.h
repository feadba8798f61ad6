#pragma once

#include "engine/audio/ParameterSet.h"
#include "engine/audio/output/Playback.h"
#include "engine/base/Handle.h"

#include <list>
#include <memory_resource>

namespace Engine {

class Mixer;
class Transform;

enum class PlaybackState {
    Stopped,
    Starting, ///< Started, but not rendered yet.
    Playing,
    Sustaining, ///< Played out, and waiting to be stopped: see SoundEvent::sustain.
    Stopping,
};

enum class StopMode { AllowFadeOut, Immediate };

/// A sound event that can be started, steered and stopped, any number of times. Made by
/// AudioSystem::CreateInstance. Letting go of it releases it: it plays on to its end.
/// It runs on real time, whatever the game's time scale.
class SoundInstance {
public:
    SoundInstance(std::shared_ptr<const SoundEvent> event, std::shared_ptr<SoundStage> stage,
                  std::shared_ptr<Mixer> mixer);

    /// Starts over if it is playing or fading. What is set later in the same frame still counts.
    void Start();
    void Stop(StopMode mode);
    PlaybackState State() const;

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

    /// In milliseconds; a loop's starts over with it. Setting it moves a playing sound, and otherwise
    /// says where the next Start begins.
    int TimelinePosition() const;
    void SetTimelinePosition(int milliseconds);

    /// The event's own parameters; false or none for any other name.
    bool SetParameter(std::string_view name, float value) { return parameters.Set(name, value); }
    std::optional<float> GetParameter(std::string_view name) const { return parameters.Target(name); }

    /// Only spatial events heed these. One that has been given no place is heard flat, and one whose
    /// transform is destroyed stays where that last was.
    void SetPosition(const Vec3& value);
    void AttachTo(const Transform& transform);

private:
    friend class AudioSystem;

    struct PlayingLayer {
        PlayingLayer(const SoundLayer& layer, std::shared_ptr<SoundStage> stage, RenderedSound& sound,
                     double from)
            : layer(layer), playback(std::move(stage), sound, layer.sound.loop, from) {}

        const SoundLayer& layer;
        Playback playback;
    };

    void Update(float deltaTime);
    void BeginLayers();
    void Fade(float deltaTime);
    void AdvanceLayers(float deltaTime);
    void PlayOut();
    void Finish();

    /// The share of the power of the bus that its event hushes that it holds: the more, the further it is faded in.
    float HushShare() const;

    bool IsRendered() const;
    bool IsFadedByStop(const SoundLayer& layer) const;
    bool Holds(const SoundCondition& condition) const;
    float ValueOf(std::string_view parameter) const;
    VoiceSettings SettingsFor(const SoundLayer& layer) const;

    std::shared_ptr<const SoundEvent> event;
    std::shared_ptr<SoundStage> stage;
    std::shared_ptr<Mixer> mixer;
    std::vector<RenderedSound*> sounds; ///< One for each of the event's layers.
    double loopSeconds = 0.0;           ///< Of its longest loop.

    ParameterSet parameters;
    std::optional<Vec3> position;
    Handle<const Transform> followed;

    PlaybackState state = PlaybackState::Stopped;
    bool paused = false;
    bool hasBegun = false;
    double timelineSeconds = 0.0;
    double nextStartSeconds = 0.0;
    float fadeLevel = 1.0f;
    float playedOutFade = 0.0f; ///< What a sound that ended by itself still holds of the bus it hushes.
    float jitteredVolume = 1.0f;
    float jitteredPitch = 1.0f;
    std::pmr::list<PlayingLayer> playing;
};

} // namespace Engine
