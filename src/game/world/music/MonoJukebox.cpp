/*
 * Turns the set of active states into music through two state machines, one for each list of
 * tracks. SetState only changes the set; the machines' transitions ask it when they are updated in
 * OnLateUpdate. Entering a track's state starts its sound, and leaving that state stops it.
 * OnCreate builds the machines, which OnEnable and OnDisable then switch on and off.
 */
#include "game/world/music/MonoJukebox.h"

#include "engine/base/Time.h"

namespace Marovane::World {
namespace {

class NamedState : public IFSMState {
public:
    explicit NamedState(std::string name) : name(std::move(name)) {}

    std::string ToString() const final { return name; }

private:
    std::string name;
};

// Owns the track's sound for as long as the state exists, not just while it is current, so the
// place remembered by Stop is still there at the next Enter.
class PlayTrackState final : public NamedState {
public:
    PlayTrackState(const JukeboxTrack& track, const ActiveModifiers& modifiers)
        : NamedState(track.Name()), track(track), instance(track, modifiers) {}

    void Enter() override {
        // Comes before Play, so that the sound does not start with the values of its last run.
        instance.ApplyModifiers();
        instance.Play();
    }

    void Update(float) override { instance.ApplyModifiers(); }
    void Exit() override { instance.Stop(); }

    const JukeboxTrack& track;
    JukeboxTrackInstance instance;
};

} // namespace

void JukeboxConfig::Describe(TypeBuilder<JukeboxConfig>& type) {
    type.Field("enviroTracks", &JukeboxConfig::enviroTracks);
    type.Field("eventTracks", &JukeboxConfig::eventTracks);
    type.Field("disableJukeboxEvent", &JukeboxConfig::disableJukeboxEvent);
}

void MonoJukebox::SetState(JukeboxStateId state, bool active) {
    if (active)
        activeStates.insert(state);
    else
        activeStates.erase(state);
}

std::shared_ptr<IModifier> MonoJukebox::ApplyModifier(JukeboxModifierId modifier) {
    return activeModifiers.ApplyModifier(modifier);
}

std::string MonoJukebox::ActiveDefaultStates() const {
    std::vector<std::string> names;
    for (const Ref<JukeboxState>& state : defaultStates) {
        if (state && activeStates.contains(state->Id()))
            names.push_back(state->Name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

bool MonoJukebox::IsWanted(const JukeboxTrack& track) const {
    // True for an empty list, which is why BuildLayer leaves out tracks without states: they would
    // play forever.
    return std::ranges::all_of(track.states,
                               [this](const auto& state) { return activeStates.contains(state->Id()); });
}

// Three tracks give 7 states: the silence, and a playing and a leaving one for each. Tracks never
// lead straight to each other, only by way of a leaving state or the silence. The conditions
// capture this, so the machines must not be updated after the jukebox is gone.
FSMMachinePtr MonoJukebox::BuildLayer(const std::vector<Ref<JukeboxTrack>>& tracks) const {
    auto builder = FSMMachine::Build();
    const auto silence = builder.AddState<NamedState>("Default");

    // Collected in full first, because each leaving state needs a transition to every track.
    std::vector<std::shared_ptr<PlayTrackState>> playing;
    for (const Ref<JukeboxTrack>& track : tracks) {
        if (track && !track->states.empty())
            playing.push_back(builder.AddState<PlayTrackState>(*track, activeModifiers));
    }

    // The order of the transitions is what breaks a tie between tracks.
    for (const auto& current : playing) {
        const auto leaving = builder.AddState<NamedState>(current->track.Name() + "_leaving");
        const auto isOver = [this, current] {
            return !IsWanted(current->track) && current->instance.HasPlayedLongEnough();
        };
        builder.AddTransition(isOver, current, leaving);
        builder.AddTransition([this, current] { return IsWanted(current->track); }, silence, current);

        for (const auto& next : playing) {
            // The next track may be the current one: wanted again while it fades, it waits for the
            // end of its own fade, unless its awaitFade is off.
            const auto mayFollow = [this, current, next] {
                return (current->instance.IsStopped() || !next->track.awaitFade) && IsWanted(next->track);
            };
            builder.AddTransition(mayFollow, leaving, next);
        }
        // Added after the tracks, so that one waiting for the fade goes before the silence when
        // both become possible at once.
        builder.AddTransition([current] { return current->instance.IsStopped(); }, leaving, silence);
    }
    return builder.Finish();
}

void MonoJukebox::OnCreate() {
    for (const Ref<JukeboxState>& state : defaultStates) {
        if (state)
            SetState(state->Id(), true);
    }

    if (config)
        layers = {BuildLayer(config->enviroTracks), BuildLayer(config->eventTracks)};
}

void MonoJukebox::OnEnable() {
    InjectBehaviour::OnEnable();
    for (const FSMMachinePtr& layer : layers) {
        if (layer)
            layer->Enable();
    }
}

void MonoJukebox::OnLateUpdate() {
    for (const FSMMachinePtr& layer : layers) {
        if (layer)
            layer->Update(Time::Delta());
    }
}

void MonoJukebox::OnDisable() {
    InjectBehaviour::OnDisable();
    for (const FSMMachinePtr& layer : layers) {
        if (layer)
            layer->Disable();
    }
}

void MonoJukebox::OnDestroy() {
    // Lets go of the machines before the closing sound is played; a track instance stops its sound
    // when it is destroyed.
    layers = {};
    if (config && config->disableJukeboxEvent)
        config->disableJukeboxEvent->PlayOneShot();
}

void MonoJukebox::Describe(TypeBuilder<MonoJukebox>& type) {
    type.Field("config", &MonoJukebox::config);
    type.Field("defaultStates", &MonoJukebox::defaultStates);
}

} // namespace Marovane::World
