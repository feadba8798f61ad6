/*
 * Turns a quest's arrival at a state into a change on a scene object, such as a component, a game
 * object, a door or a collider. The base classes decide when to call; each class here acts in
 * OnQuestStateAchievedBehaviour, whose argument tells whether a load is the cause. Where the scene
 * must also look right before that moment, BeforeActivate or OnCreate puts it in the opposite
 * condition first. Targets are either authored handles, which may be empty, or components looked
 * up on the owner.
 */
#pragma once

#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/contracts/objects/SceneProps.h"
#include "game/conversation/quests/GenericQuestTrigger.h"

namespace Marovane::Conversations {

// Quest triggers that switch something in the scene on or off.

class EnableOnQuestStateChange final : public GenericQuestTrigger {
public:
    Handle<Component> component;
    // False means disabled before the state and enabled after it; true swaps the two.
    bool invert = false;

    static void Describe(TypeBuilder<EnableOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("component", &EnableOnQuestStateChange::component);
        type.Field("invert", &EnableOnQuestStateChange::invert);
    }

private:
    // Sets the opposite of what the achieved state will set, so whatever the scene was authored
    // with does not show through. With invert false this disables the component and the line below
    // enables it.
    void BeforeActivate() override { Set(invert); }
    void OnQuestStateAchievedBehaviour(bool) override { Set(!invert); }

    void Set(bool isEnabled) {
        if (component)
            component->SetEnabled(isEnabled);
    }
};

class SetActiveOnQuestStateChange final : public GenericQuestTrigger {
public:
    std::vector<Handle<ParticleSystem>> onTriggerParticles; ///< Not played by a load.
    Handle<GameObject> objectToSet;
    // The value applied once the state is achieved. Until then the object gets the opposite: with
    // the default false it is active first and inactive afterwards.
    bool setActive = false;

    static void Describe(TypeBuilder<SetActiveOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("onTriggerParticles", &SetActiveOnQuestStateChange::onTriggerParticles);
        type.Field("objectToSet", &SetActiveOnQuestStateChange::objectToSet);
        type.Field("setActive", &SetActiveOnQuestStateChange::setActive);
    }

private:
    void BeforeActivate() override {
        if (objectToSet)
            objectToSet->SetActive(!setActive);
    }

    void OnQuestStateAchievedBehaviour(bool isLoad) override {
        for (const Handle<ParticleSystem>& particles : onTriggerParticles) {
            // A load only restores the result, so the effect that marks the moment itself is
            // skipped. Empty entries in the list are passed over.
            if (particles && !isLoad)
                particles->Play();
        }

        if (objectToSet)
            objectToSet->SetActive(setActive);
    }
};

// Unlike the one-way triggers, this one also answers the unachieved callback, so the object
// follows the quest in both directions. No BeforeActivate is needed here: each of the two
// callbacks sets its own value.
class ToggleActiveOnQuestStateChange final : public GenericQuestTriggerToggle {
public:
    Handle<GameObject> childToToggle;
    bool invert = false;

    static void Describe(TypeBuilder<ToggleActiveOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("childToToggle", &ToggleActiveOnQuestStateChange::childToToggle);
        type.Field("invert", &ToggleActiveOnQuestStateChange::invert);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override { Set(!invert); }
    void OnQuestStateUnachievedBehaviour(bool) override { Set(invert); }

    void Set(bool isActive) {
        if (childToToggle)
            childToToggle->SetActive(isActive);
    }
};

class SetBlockerOnQuestStateChange final : public GenericQuestTrigger {
public:
    // Applied only on achievement. Before that the obstacle keeps the setting it has in the scene,
    // as there is no BeforeActivate here.
    bool stateToSetTo = false;
    Handle<NavMeshObstacle> obstacle;

    static void Describe(TypeBuilder<SetBlockerOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("stateToSetTo", &SetBlockerOnQuestStateChange::stateToSetTo);
        type.Field("obstacle", &SetBlockerOnQuestStateChange::obstacle);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override {
        if (obstacle)
            obstacle->SetEnabled(stateToSetTo);
    }
};

class SetColliderOnQuestStateChange final : public GenericQuestTrigger {
public:
    bool value = false;

    static void Describe(TypeBuilder<SetColliderOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("value", &SetColliderOnQuestStateChange::value);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override {
        // The collider has to sit on the same object as this trigger; there is no handle to point
        // it elsewhere.
        Owner().RequireComponent<Collider>().SetEnabled(value);
    }
};

class SetInteractableOnQuestStateChange final : public GenericQuestTrigger {
public:
    // BlockUntilQuestAchieved pushes a blocker at creation and pops it on achievement.
    // UnblockWhenQuestAchieved only pops, so it relies on a blocker that something else has
    // pushed. BlockWhenQuestAchived leaves the object alone until achievement and then pushes one.
    enum class Mode { BlockUntilQuestAchieved, UnblockWhenQuestAchieved, BlockWhenQuestAchived };

    Mode mode = Mode::BlockUntilQuestAchieved;

    static void Describe(TypeBuilder<SetInteractableOnQuestStateChange>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("mode", &SetInteractableOnQuestStateChange::mode);
    }

private:
    // Not on the first frame: activation may come before it, and would pop a blocker that is not there yet.
    void OnCreate() override {
        // The push comes ahead of the base OnCreate, so the blocker is already in place when the
        // base class starts its own work.
        if (mode == Mode::BlockUntilQuestAchieved)
            Interactable().PushInteractableBlocker();

        GenericQuestTrigger::OnCreate();
    }

    void OnQuestStateAchievedBehaviour(bool) override {
        // Both other modes end in the same pop; they differ only in who pushed the blocker.
        if (mode == Mode::BlockWhenQuestAchived)
            Interactable().PushInteractableBlocker();
        else
            Interactable().PopInteractableBlocker();
    }

    IInteractableTogglable& Interactable() const {
        return Owner().RequireComponent<IInteractableTogglable>();
    }
};

class GenericQuestDoorUnlocker final : public GenericQuestTrigger {
public:
    bool unlockDoor = true;

    static void Describe(TypeBuilder<GenericQuestDoorUnlocker>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("unlockDoor", &GenericQuestDoorUnlocker::unlockDoor);
    }

private:
    void OnQuestStateAchievedBehaviour(bool) override {
        // GetComponent may find nothing, and an owner without a door is then left alone. The
        // museum gate trigger below requires its door instead.
        auto* door = Owner().GetComponent<IOpenableDoor>();
        if (!door)
            return;

        if (unlockDoor)
            door->UnlockDoor();
        else
            door->LockDoor();
    }
};

class MuseumGateQuestDoorUnlocker final : public GenericQuestTrigger {
public:
    bool executeOnLoad = false;

    static void Describe(TypeBuilder<MuseumGateQuestDoorUnlocker>& type) {
        type.Base<QuestTriggerBase>();
        type.Field("executeOnLoad", &MuseumGateQuestDoorUnlocker::executeOnLoad);
    }

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override {
        // With executeOnLoad false, loading a game in which the state is already achieved neither
        // unlocks nor opens the gate; only reaching the state during play does.
        if (isLoad && !executeOnLoad)
            return;

        auto& door = Owner().RequireComponent<IOpenableDoor>();
        // Unlocked first, so that Open meets a door that is no longer locked.
        door.UnlockDoor();
        door.Open();
    }
};

class InterpolateBlendShapeOnQuestStateChange final : public GenericQuestTrigger {
    void OnQuestStateAchievedBehaviour(bool) override {
        Owner().RequireComponent<IBlendShapeInterpolation>().SetInterpolated(true);
    }
};

class SpecialIntroHouseQuestTrigger final : public GenericQuestTrigger {
    void OnQuestStateAchievedBehaviour(bool isLoad) override {
        // The lift belongs to the moment the state is reached in play, so a load does not set it.
        if (!isLoad)
            Owner().RequireComponent<ILiftHouse>().SetLiftState(true);
    }
};

} // namespace Marovane::Conversations
