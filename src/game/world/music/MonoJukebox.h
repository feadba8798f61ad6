#pragma once

#include "game/core/fsm/FSMMachine.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/world/music/JukeboxTrack.h"

#include <unordered_set>

namespace Marovane::World {

/// Two layers that play side by side. In each, the first track that is wanted starts, and then plays until it is
/// wanted no more, whatever else is: so put the specific ones first.
class JukeboxConfig final : public Asset {
public:
    std::vector<Ref<JukeboxTrack>> enviroTracks;
    std::vector<Ref<JukeboxTrack>> eventTracks;
    Ref<PlayableAudio> disableJukeboxEvent; ///< Played when the jukebox is destroyed.

    static void Describe(TypeBuilder<JukeboxConfig>& type);
};

/// The scene's music. Game code switches states and holds modifiers; this picks the tracks, late in each frame.
class MonoJukebox final : public InjectBehaviour, public IJukebox {
public:
    /// States are a set, not a count.
    void SetState(JukeboxStateId state, bool active) override;
    std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId modifier) override;

    // For inspection. A layer is in "Default", a track's name, or that name and "_leaving".
    std::string CurrentEnviroState() const { return layers[0] ? layers[0]->DumpState() : ""; }
    std::string CurrentEventState() const { return layers[1] ? layers[1]->DumpState() : ""; }
    std::string CurrentModifiers() const { return activeModifiers.ToString(); }
    std::string ActiveDefaultStates() const; ///< Of `defaultStates`, the names of those still active.

    static void Describe(TypeBuilder<MonoJukebox>& type);

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IJukebox>(this); }
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    FSMMachinePtr BuildLayer(const std::vector<Ref<JukeboxTrack>>& tracks) const;
    bool IsWanted(const JukeboxTrack& track) const;

    Ref<JukeboxConfig> config;
    std::vector<Ref<JukeboxState>> defaultStates;

    std::unordered_set<JukeboxStateId> activeStates;
    ActiveModifiers activeModifiers;
    std::array<FSMMachinePtr, 2> layers; ///< Both empty without a config.
};

} // namespace Marovane::World
