#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/core/IdentityAsset.h"

namespace Marovane {

class ActorIdDefinition : public IdentityAsset<ActorId> {};

/// The authored identity of one actor.
class ActorDefinition : public ActorIdDefinition {
public:
    /// The actor's ActorInventoryConfig, for the author's reference: inventories are built from the
    /// scene's own collection.
    Ref<Asset> inventory;

    static void Describe(TypeBuilder<ActorDefinition>& type) {
        type.Base<ActorIdDefinition>();
        type.Field("inventory", &ActorDefinition::inventory);
    }
};

} // namespace Marovane
