#pragma once

#include "engine/base/Log.h"
#include "game/contracts/actors/ActorId.h"
#include "game/core/collections/Iterator.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IActor;

/// The live actors of the scene.
class IActorDictionary {
public:
    virtual ~IActorDictionary() = default;

    /// Null when there is no such actor, or it has been destroyed.
    virtual IActor* FindActor(ActorId id) = 0;

    /// In the order in which they registered; never null.
    virtual Iterator<IActor*> GetIterator() = 0;
};

class DefaultActorDictionary : public IActorDictionary {
public:
    IActor* FindActor(ActorId) override { return nullptr; }
    Iterator<IActor*> GetIterator() override { return {}; }
};

using ActorDictionaryAlias = ForwardingAlias<IActorDictionary, DefaultActorDictionary>;

/// Where an actor registers itself.
class IActorTracker {
public:
    virtual ~IActorTracker() = default;

    virtual void Track(IActor& actor) = 0;
};

class DefaultActorTracker : public IActorTracker {
public:
    void Track(IActor&) override { Log::Warning("Tracking is not supported at this time"); }
};

using ActorTrackerAlias = ForwardingAlias<IActorTracker, DefaultActorTracker>;

} // namespace Marovane
