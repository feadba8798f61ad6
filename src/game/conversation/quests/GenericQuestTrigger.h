#pragma once

#include "engine/scene/GameObject.h"
#include "game/actors/ActorEntityActivator.h"
#include "game/contracts/quests/QuestDefinitions.h"

namespace Marovane::Conversations {

/// A component that follows one state of one quest. Once the scene is ready it catches up with the loaded
/// career, and from then on it hears changes. `isLoad` tells the two apart.
class QuestTriggerBase : public Component, public IActivateable {
public:
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;

    static void Describe(TypeBuilder<QuestTriggerBase>& type);

    void Activate() override;
    void Deactivate() override { StopListening(); }

protected:
    void OnDestroy() override;

    virtual void BeforeActivate() {}
    virtual void OnQuestStateAchievedBehaviour(bool isLoad) = 0;

    void RegisterForActivation();
    void StopListening();
    bool IsAtState() const;

private:
    virtual void CatchUp() = 0;
    virtual void OnOwnQuestChanged(bool isAtState) = 0;

    void OnQuestChanged(QuestId quest, QuestState state);

    Actors::ActorEntityActivationCondition whenGameIsReady;
};

/// Reacts, one way, when the quest reaches the state. A load also counts a state that lies behind the quest;
/// a live jump past the state does not.
class GenericQuestTrigger : public QuestTriggerBase {
protected:
    /// A subclass that overrides this calls it too.
    void OnCreate() override { RegisterForActivation(); }

    /// Comes first, and only when the quest is in exactly that state.
    virtual void OnQuestStateAchievedBehaviourExact(bool /*isLoad*/) {}

private:
    void CatchUp() final;
    void OnOwnQuestChanged(bool isAtState) final;
};

/// Reacts whenever the quest enters or leaves exactly that state.
class GenericQuestTriggerToggle : public QuestTriggerBase {
protected:
    /// A subclass that overrides one of these calls it too.
    void OnEnable() override { RegisterForActivation(); }
    void OnDisable() override { StopListening(); }

    virtual void OnQuestStateUnachievedBehaviour(bool isLoad) = 0;

private:
    void CatchUp() final { Switch(IsAtState(), true); }
    void OnOwnQuestChanged(bool isAtState) final;
    void Switch(bool isAchieved, bool isLoad);

    bool toggle = false;
};

} // namespace Marovane::Conversations
