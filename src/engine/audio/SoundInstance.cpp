/*
 * Plays one event: it waits until the sounds of all layers are rendered, begins the layers whose
 * conditions hold, and then gives each its gain, pitch and pan every frame. Start and Stop mostly
 * set the state, and Update does the work: it moves the timeline, the parameters and the fade,
 * advances the layers, and ends or sustains the event once none is left. hasBegun tells whether
 * the layers of this run have been begun. The stage supplies rendering and chance, and the mixer
 * the bus volume and the global parameters.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/output/SoundStage.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

// The least time a fading stop takes, in seconds. It keeps a loop with no fadeOut from being cut
// off, and the divisions by fadeOut from a zero.
constexpr float shortestFadeOut = 0.08f;
constexpr float longestFadeStep = Mixer::longestFadeStep;

/// A fade goes round a quarter of a circle, so that a sound fading out as another fades in, the day's music as the
/// night's comes, or a bus as a sound that hushes it, keep between them the power of either alone.
float FadeGain(float level) {
    // Halfway, both sounds have a gain of about 0.707, which is half the power each and the whole
    // together.
    return std::sin(std::numbers::pi_v<float> / 2.0f * level);
}

} // namespace

SoundInstance::SoundInstance(std::shared_ptr<const SoundEvent> sharedEvent,
                             std::shared_ptr<SoundStage> sharedStage, std::shared_ptr<Mixer> sharedMixer)
    : event(std::move(sharedEvent)),
      stage(std::move(sharedStage)),
      mixer(std::move(sharedMixer)),
      playing(&stage->Memory()) {
    parameters.Add(event->parameters);

    for (const SoundLayer& layer : event->layers) {
        // One sound for each layer in the same order; BeginLayers pairs them by index.
        sounds.push_back(&stage->Prepare({event, &layer.sound}));
        if (layer.sound.loop)
            loopSeconds = std::max(loopSeconds, sounds.back()->seconds);
    }
}

void SoundInstance::Start() {
    // Clears what is left of an earlier run, so starting again while playing begins afresh. It
    // also sets the state to Stopped, so it must come before the next line.
    Finish();
    state = PlaybackState::Playing;
    // A position set while stopped counts for one start only.
    timelineSeconds = std::exchange(nextStartSeconds, 0.0);

    fadeLevel = event->fadeIn > 0.0f ? 0.0f : 1.0f;
    // Chance is drawn once a start, so a play keeps its volume and pitch throughout. A volume of
    // 0.8 with a jitter of 0.25 ends up between 0.6 and 0.8.
    jitteredVolume = event->volume * (1.0f - event->volumeJitter * stage->Dice().Value());
    jitteredPitch = std::exp2(event->pitchJitter * stage->Dice().Range(-1.0f, 1.0f) / 12.0f);

    for (RenderedSound* sound : sounds)
        stage->Hurry(*sound);
}

void SoundInstance::Stop(StopMode mode) {
    // A paused sound would never finish a fade, since Update does not move it, so it ends at once.
    if (mode == StopMode::Immediate || paused)
        Finish();
    else if (state != PlaybackState::Stopped)
        state = PlaybackState::Stopping;
}

PlaybackState SoundInstance::State() const {
    return state == PlaybackState::Playing && !IsRendered() ? PlaybackState::Starting : state;
}

void SoundInstance::SetPaused(bool value) {
    paused = value;
    // The layers at hand are enough, as Update begins none during a pause.
    for (PlayingLayer& entry : playing)
        entry.playback.SetPaused(paused);
}

int SoundInstance::TimelinePosition() const {
    // Time goes on counting through the loops: at 9.5 seconds with a longest loop of 4, the
    // position is 1500 milliseconds.
    const double seconds = loopSeconds > 0.0 ? std::fmod(timelineSeconds, loopSeconds) : timelineSeconds;
    return static_cast<int>(std::lround(seconds * 1000.0));
}

void SoundInstance::SetTimelinePosition(int milliseconds) {
    timelineSeconds = std::max(milliseconds, 0) / 1000.0;

    if (state == PlaybackState::Stopped || state == PlaybackState::Stopping) {
        nextStartSeconds = timelineSeconds;
    } else {
        // The next Update begins the layers again from the new time, and tests their conditions
        // anew. The fade stays where it was.
        playing.clear();
        hasBegun = false;
    }
}

void SoundInstance::SetPosition(const Vec3& value) {
    position = value;
}

void SoundInstance::AttachTo(const Transform& transform) {
    followed = &transform;
    position = transform.Position();
}

void SoundInstance::Update(float deltaTime) {
    // Stands before the return for stopped sounds, because only a stopped one has a playedOutFade
    // to run down.
    if (!paused)
        playedOutFade = std::max(0.0f, playedOutFade - std::min(deltaTime, longestFadeStep) /
                                                           std::max(event->fadeOut, shortestFadeOut));
    if (state == PlaybackState::Stopped || paused)
        return;

    if (followed)
        position = followed->Position();

    // The timeline moves only from the frame after the layers begin, so time spent waiting for the
    // rendering is not skipped in the sound.
    if (hasBegun) {
        timelineSeconds += deltaTime;
        parameters.Seek(deltaTime);
        Fade(deltaTime);
    } else if (IsRendered()) {
        BeginLayers();
    } else {
        // A fade with nothing to fade is over. A short sound still gets its turn.
        const auto isFaded = [this](const SoundLayer& layer) { return IsFadedByStop(layer); };
        if (state == PlaybackState::Stopping && std::ranges::all_of(event->layers, isFaded))
            Finish();
        return;
    }

    AdvanceLayers(deltaTime);
    if (!playing.empty())
        return;

    // hasBegun and the fade level stay as they are, so a sustaining sound goes on hushing its bus.
    // A later Stop fades it from there.
    if (event->sustain && state != PlaybackState::Stopping)
        state = PlaybackState::Sustaining;
    else
        PlayOut();
}

void SoundInstance::BeginLayers() {
    hasBegun = true;
    // Comes before the conditions, which read current values: what was set before the start counts
    // at once instead of being sought.
    parameters.JumpToTargets();

    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const SoundLayer& layer = event->layers[i];
        if (std::ranges::all_of(layer.when,
                                [this](const SoundCondition& condition) { return Holds(condition); }))
            playing.emplace_back(layer, stage, *sounds[i], timelineSeconds);
    }
}

void SoundInstance::Fade(float frameSeconds) {
    const float deltaTime = std::min(frameSeconds, longestFadeStep);
    if (state == PlaybackState::Stopping)
        fadeLevel = std::max(0.0f, fadeLevel - deltaTime / std::max(event->fadeOut, shortestFadeOut));
    else if (fadeLevel < 1.0f)
        fadeLevel = std::min(1.0f, fadeLevel + deltaTime / event->fadeIn);
}

void SoundInstance::AdvanceLayers(float deltaTime) {
    for (PlayingLayer& entry : playing)
        entry.playback.Advance(deltaTime, SettingsFor(entry.layer));

    // The level reaches exactly 0 because Fade cuts it off there. Layers that a stop does not fade
    // stay until their playback is finished.
    const bool hasFadedOut = state == PlaybackState::Stopping && fadeLevel == 0.0f;
    playing.remove_if([&](const PlayingLayer& entry) {
        return entry.playback.IsFinished() || (hasFadedOut && IsFadedByStop(entry.layer));
    });
}

// A sound that ends by itself lets go of the bus it hushes as its fade-out would, so that what it hushed comes
// back rather than cutting in.
void SoundInstance::PlayOut() {
    const float fade = fadeLevel;
    Finish();
    // Set after Finish, which clears it.
    if (!event->hushes.empty())
        playedOutFade = fade;
}

void SoundInstance::Finish() {
    playing.clear();
    hasBegun = false;
    state = PlaybackState::Stopped;
    playedOutFade = 0.0f;
}

float SoundInstance::HushShare() const {
    // The power of the sound as it fades, which the bus gives up to it: alone, the bus follows the fade backwards.
    const float gain = FadeGain(hasBegun ? fadeLevel : playedOutFade);
    return gain * gain;
}

bool SoundInstance::IsRendered() const {
    // An event without layers counts as rendered.
    return std::ranges::all_of(sounds, [](const RenderedSound* sound) { return sound->ready.load(); });
}

bool SoundInstance::IsFadedByStop(const SoundLayer& layer) const {
    return layer.sound.loop || event->fadeOut > 0.0f;
}

bool SoundInstance::Holds(const SoundCondition& condition) const {
    const float value = ValueOf(condition.parameter);
    return value >= condition.min && value <= condition.max;
}

float SoundInstance::ValueOf(std::string_view parameter) const {
    const auto own = parameters.Current(parameter);
    // An event's own parameter hides a global one of the same name.
    return own ? *own : mixer->GlobalParameters().Current(parameter).value_or(0.0f);
}

VoiceSettings SoundInstance::SettingsFor(const SoundLayer& layer) const {
    VoiceSettings settings{
        .gain = jitteredVolume * mixer->EffectiveVolume(event->bus),
        .pitch = jitteredPitch,
        .position = event->spatial ? position : std::nullopt,
        .minDistance = event->minDistance,
        .maxDistance = event->maxDistance,
    };

    // A layer that plays to its end after a stop is left out of the fade.
    if (state != PlaybackState::Stopping || IsFadedByStop(layer))
        settings.gain *= FadeGain(fadeLevel);

    // Volume and pitch curves multiply while pan curves add up: 0.3 and -0.1 move the pan by 0.2.
    // A volume curve below 0 counts as silence, as a negative gain would turn the wave over.
    for (const SoundModulation& modulation : layer.volumeBy)
        settings.gain *= std::max(0.0f, modulation.curve.Evaluate(ValueOf(modulation.parameter)));
    for (const SoundModulation& modulation : layer.pitchBy)
        settings.pitch *= modulation.curve.Evaluate(ValueOf(modulation.parameter));
    for (const SoundModulation& modulation : layer.panBy)
        settings.pan += modulation.curve.Evaluate(ValueOf(modulation.parameter));
    return settings;
}

} // namespace Engine
