#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/items/IInventory.h"

namespace Marovane {

/// Where an actor's belongings are kept, by its id.
class IActorDatabase {
public:
    virtual ~IActorDatabase() = default;

    virtual IInventory& GetInventory(ActorId actor) = 0;
};

/// Knows of nobody: everyone's inventory is the one that holds nothing.
class NullActorDatabase final : public IActorDatabase {
public:
    static NullActorDatabase& Constant() {
        static NullActorDatabase constant;
        return constant;
    }

    IInventory& GetInventory(ActorId) override { return NullInventory::Constant(); }
};

} // namespace Marovane
