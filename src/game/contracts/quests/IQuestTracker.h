#pragma once

#include "engine/base/Event.h"
#include "game/contracts/quests/QuestId.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// The state of every quest.
class IQuestTracker {
public:
    virtual ~IQuestTracker() = default;

    virtual void SetQuestState(QuestId quest, QuestState state) = 0;
    virtual QuestState GetQuestState(QuestId quest) const = 0;

    /// Whether the quest is in that state, or in one that comes after it.
    virtual bool HasQuestStateBeenAchieved(QuestId quest, QuestState state) const = 0;
};

class DefaultQuestTracker : public IQuestTracker {
public:
    void SetQuestState(QuestId, QuestState) override {}
    QuestState GetQuestState(QuestId) const override { return {}; }
    bool HasQuestStateBeenAchieved(QuestId, QuestState) const override { return false; }
};

using QuestTrackerAlias = ForwardingAlias<IQuestTracker, DefaultQuestTracker>;

class IQuestChangeBroadcaster {
public:
    virtual ~IQuestChangeBroadcaster() = default;

    /// Raised only when a state really changes.
    Event<QuestId, QuestState> onQuestStateChanged;
};

class DefaultQuestChangeBroadcaster : public IQuestChangeBroadcaster {};

using QuestChangeBroadcasterAlias = StatefulAlias<IQuestChangeBroadcaster, DefaultQuestChangeBroadcaster,
                                                  &IQuestChangeBroadcaster::onQuestStateChanged>;

} // namespace Marovane
