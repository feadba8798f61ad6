#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Transform.h"
#include "game/contracts/actors/IActor.h"
#include "game/core/fsm/IFSMState.h"

namespace Marovane::Galleries {

/// Neither destroyed nor switched off.
bool IsPresent(const IActor* actor);

/// Proposes whom to make an offer to.
class IActorCycler {
public:
    virtual ~IActorCycler() = default;

    /// Null when there is nobody just now.
    virtual IActor* MoveNext() = 0;
};

/// Goes through everyone in the world, in a shuffled order, for those who are near and could walk here.
class ActorCycler final : public IActorCycler {
public:
    ActorCycler(Transform& origin, float actorDist) : origin(&origin), actorDist(actorDist) {}

    /// Tries only a few, since each may cost a path.
    IActor* MoveNext() override;

private:
    void Reshuffle();
    bool CanCome(const IActor& actor);

    Handle<Transform> origin;
    float actorDist;
    std::vector<Handle<IActor>> actors;
    std::size_t index = 0;
    NavPath path;
};

/// Those who hold a gallery's visitation tokens, once for each token.
class VisitingActors final : public IActorCycler {
public:
    void Add(Handle<IActor> actor) { actors.push_back(std::move(actor)); }
    void Remove(const Handle<IActor>& actor);

    /// Any one of them.
    IActor* MoveNext() override;

private:
    std::vector<Handle<IActor>> actors;
};

/// Asks a cycler until it names somebody.
class MoveNextActorState final : public IFSMState {
public:
    explicit MoveNextActorState(std::shared_ptr<IActorCycler> cycler) : cycler(std::move(cycler)) {}

    void Enter() override { targetActor = cycler->MoveNext(); }
    void Update(float) override;

    /// It lasts until the next entry.
    const Handle<IActor>& TargetActor() const { return targetActor; }

private:
    std::shared_ptr<IActorCycler> cycler;
    Handle<IActor> targetActor;
};

} // namespace Marovane::Galleries
