#pragma once

#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"

#include <map>
#include <optional>
#include <vector>

namespace Marovane::Conversations {

/// The state of every quest, in memory. It raises no events.
class NonPersistentQuestTracker : public IQuestTracker {
public:
    NonPersistentQuestTracker(QuestState initialQuestState, std::vector<QuestState> stateProgressionOrder)
        : initialQuestState(initialQuestState), stateProgressionOrder(std::move(stateProgressionOrder)) {}

    void SetQuestState(QuestId quest, QuestState state) override { questsStates[quest] = state; }
    QuestState GetQuestState(QuestId quest) const override;

    /// A quest that was never set reads as the initial state, but has achieved none.
    bool HasQuestStateBeenAchieved(QuestId quest, QuestState state) const override;

protected:
    std::map<QuestId, QuestState> questsStates;

private:
    QuestState initialQuestState;
    std::vector<QuestState> stateProgressionOrder;
};

/// The same, as part of the saved game. A load leaves alone the quests that the save does not list.
class MarshalledQuestTracker final : public NonPersistentQuestTracker, public Saving::MarshallableObject {
public:
    MarshalledQuestTracker(QuestState initialQuestState, std::vector<QuestState> stateProgressionOrder);

    void Marshal(IDataObjectMarshaller& marshal) override;
};

using NullQuestTracker = DefaultQuestTracker;

/// Provides the quests of a game scene. Loading raises no change: listeners catch up when they are activated.
class MonoQuestTracker final : public InjectBehaviour, public IQuestTracker, public IQuestChangeBroadcaster {
public:
    Ref<QuestStateConfig> defaultQuestState;
    std::vector<Ref<QuestStateConfig>> stateProgressionOrder;

    static void Describe(TypeBuilder<MonoQuestTracker>& type);

    void SetQuestState(QuestId quest, QuestState state) override;
    QuestState GetQuestState(QuestId quest) const override { return tracker->GetQuestState(quest); }
    bool HasQuestStateBeenAchieved(QuestId quest, QuestState state) const override {
        return tracker->HasQuestStateBeenAchieved(quest, state);
    }

private:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void OnDestroy() override { tracker.reset(); }

    std::optional<MarshalledQuestTracker> tracker;
};

} // namespace Marovane::Conversations
