/*
 * Shows and hides an actor together with the activateable components below it. The constructor
 * registers it with the activation service, HideUntilActivated hides it at its start, and a later
 * pass calls Activate once the conditions agree. Destroy takes it off again and ends the
 * registration.
 */
#include "game/actors/ActorEntityActivator.h"

#include "game/activation/Activator.h"
#include "game/activation/SceneReadiness.h"
#include "game/actors/ActorEntity.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IActorRegionChangeTracker.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Actors {

bool ActorEntityActivationCondition::IsEligibleForActivation() {
    return Saving::Marshaller::IsLoaded() && Activation::SceneReadiness::IsSceneReady();
}

// The composite refers to whenGameIsReady, which therefore has to be declared before it. An object
// without a condition adds an empty handle, which the composite skips.
ActorEntityActivator::ActorEntityActivator(ActorEntity& entity)
    : entity(entity), condition({&whenGameIsReady, entity.Owner().GetComponent<IActivationCondition>()}) {
    // Gathered once, so components added later do not follow the actor.
    for (IActivateable* part : entity.Owner().GetComponentsInChildren<IActivateable>())
        subActivatables.emplace_back(part);

    Activation::Activator::Register(*this, condition, ActivationOrderIdConsts::OrderActors);
}

void ActorEntityActivator::HideUntilActivated() {
    // A pass may have come between the actor's creation and its start, and there will be no second one.
    if (!wasEverActivated)
        Hide();
}

void ActorEntityActivator::Activate() {
    isActive = true;
    wasEverActivated = true;
    entity.Owner().SetActive(true);

    // An actor that stores its position must skip this, or its home would replace the place read
    // from the save.
    if (!entity.storePositon) {
        const auto home = Inject::Get<IActorHomeTracker>()->GetHome(entity.Id());
        entity.Motor().Teleport(home->GetPointInLocation(entity.Position()), home->GetLookRotation(), true);
    }

    Inject::Get<IActorRegionChangeTracker>()->RegisterActor(entity);
    for (const auto& part : subActivatables) {
        if (part)
            part->Activate();
    }
}

void ActorEntityActivator::Deactivate() {
    // Destroy leads here twice, once directly and once through Deregister, and the second call
    // must do nothing. The flag starts as true, so an actor destroyed before its first activation
    // is still cleaned up.
    if (!std::exchange(isActive, false))
        return;

    Hide();

    // When a scene is unloaded, its tracker goes first.
    if (const auto regions = Inject::Get<IActorRegionChangeTracker>(); regions->IsAvailable())
        regions->DeregisterActor(entity);
}

void ActorEntityActivator::Destroy() {
    Deactivate();
    Activation::Activator::Deregister(*this);
}

void ActorEntityActivator::Hide() {
    for (const auto& part : subActivatables) {
        if (part)
            part->Deactivate();
    }
    entity.Owner().SetActive(false);
}

} // namespace Marovane::Actors
