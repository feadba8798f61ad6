#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/InjectBehaviour.h"

#include <unordered_map>
#include <vector>

namespace Marovane::Actors {

/// The registry of a scene's actors. One that is destroyed drops out by itself, and frees its id.
class MonoActorDictionary final : public InjectBehaviour,
                                  public IActorDictionary,
                                  public IActorTracker,
                                  private IIterable<IActor*> {
public:
    IActor* FindActor(ActorId id) override;
    Iterator<IActor*> GetIterator() override { return static_cast<const IIterable<IActor*>&>(*this); }

    /// Throws std::logic_error when a live actor has the id.
    void Track(IActor& actor) override;

private:
    void DefineInject(IInjectionDefiner& definer) override;

    int Count() const override;
    IActor* Get(int index) const override { return actorList.at(index).Get(); }

    std::unordered_map<ActorId, Handle<IActor>> actors;
    mutable std::vector<Handle<IActor>> actorList;
};

} // namespace Marovane::Actors
