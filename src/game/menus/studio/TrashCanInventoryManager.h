#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorEntityActivator.h"
#include "game/contracts/actors/ActorDefinition.h"

namespace Marovane::Menus {

/// Now and then, while the bin is empty, moves one item into it from the stock of an unseen actor.
class TrashCanInventoryManager final : public Component, public IActivateable {
public:
    void Activate() override;
    void Deactivate() override {}

    static void Describe(TypeBuilder<TrashCanInventoryManager>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Routine KeepStocked();
    void Refill() const;

    int timeBetweenAddItem = 300; ///< In seconds.
    float chanceToGetItem = 0.0f;
    bool startsWithItem = false;
    Ref<ActorDefinition> trashCan;
    Ref<ActorDefinition> hiddenInventory;

    Actors::ActorEntityActivationCondition whenGameIsReady;
    RoutineHandle stocking;
};

} // namespace Marovane::Menus
