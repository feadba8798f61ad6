#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"

namespace Marovane::World {

/// Marks where an actor stands, and which way it faces, when it is at this home. It belongs on the navigation
/// mesh, on an active object of the same scene as the MonoHomeTracker.
class Home final : public Component {
public:
    Ref<HomeDefinition> home;

    static void Describe(TypeBuilder<Home>& type) { type.Field("home", &Home::home).Shorthand(); }

    HomeId Id() const { return home ? home->Id() : HomeId::Invalid(); }
};

struct PhaseHomePair {
    Ref<DayCyclePhaseDefinition> dayPhase;
    Ref<HomeDefinition> home;

    static void Describe(TypeBuilder<PhaseHomePair>& type) {
        type.Field("dayPhase", &PhaseHomePair::dayPhase);
        type.Field("home", &PhaseHomePair::home);
    }
};

/// Beside an actor: its homes, until the story moves them.
class ActorHomeSettings final : public Component {
public:
    Ref<HomeDefinition> defaultHome;
    std::vector<PhaseHomePair> dayPhaseHomes;

    static void Describe(TypeBuilder<ActorHomeSettings>& type) {
        type.Field("defaultHome", &ActorHomeSettings::defaultHome);
        type.Field("dayPhaseHomes", &ActorHomeSettings::dayPhaseHomes);
    }
};

} // namespace Marovane::World
