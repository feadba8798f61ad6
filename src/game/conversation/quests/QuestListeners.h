/*
 * Reacts to changes of one quest by showing an object, swapping two or unlocking something. The
 * base subscribes to the shared broadcaster, lets through the changes of its own quest and hands
 * the new state to OnQuestChanged. A class that also cares about the state at its creation has to
 * ask for it through CurrentState.
 */
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"
#include "game/saving/SaveFile.h"

namespace Marovane::Conversations {

/// Hears the live changes of one quest while it is enabled. Unlike a trigger, it does not catch up with a load.
class QuestListener : public Component {
protected:
    void OnEnable() override { Changes().Add(this, &QuestListener::OnAnyQuestChanged); }
    void OnDisable() override { Changes().RemoveAllOf(*this); }

    virtual void OnQuestChanged(QuestState newState) = 0;

    // Asks the tracker directly, so it works before any change has been heard.
    QuestState CurrentState() const { return Inject::Get<IQuestTracker>()->GetQuestState(IdOf(quest)); }

    // The base describes no fields, so each subclass registers this one itself. The key differs:
    // it is \"questEntry\" for the backpack and \"quest\" for the others.
    Ref<QuestIdDefinition> quest;

private:
    static Event<QuestId, QuestState>& Changes() {
        return Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged;
    }

    void OnAnyQuestChanged(QuestId changed, QuestState newState) {
        // A listener without a quest ignores every change.
        if (quest && changed == quest->Id())
            OnQuestChanged(newState);
    }
};

/// Keeps its object's renderer hidden until the quest is in the state.
class IntroSetBackPackActive final : public QuestListener {
public:
    Ref<QuestStateConfig> questState;

    static void Describe(TypeBuilder<IntroSetBackPackActive>& type) {
        type.Field("questEntry", &IntroSetBackPackActive::quest).Required();
        type.Field("questState", &IntroSetBackPackActive::questState).Required();
    }

private:
    void OnCreate() override {
        Owner().RequireComponent<Renderer>().SetEnabled(false);
        // Broadcasts tell only of later changes, so a quest that is already in the state must be
        // handled here. Hiding comes first, as otherwise it would undo the showing.
        OnQuestChanged(CurrentState());
    }

    void OnQuestChanged(QuestState newState) override {
        // There is no other branch, so the renderer stays visible when the quest leaves the state.
        if (newState == IdOf(questState))
            Owner().RequireComponent<Renderer>().SetEnabled(true);
    }
};

/// Shows the newscast in place of the usual picture while the quest is in a state.
class ToggleVideoOnQuestStateChange final : public QuestListener {
public:
    Ref<QuestStateConfig> onCondition;
    Handle<GameObject> newscast;
    Handle<GameObject> defaultVideo;

    static void Describe(TypeBuilder<ToggleVideoOnQuestStateChange>& type) {
        type.Field("quest", &ToggleVideoOnQuestStateChange::quest);
        type.Field("onCondition", &ToggleVideoOnQuestStateChange::onCondition);
        type.Field("newscast", &ToggleVideoOnQuestStateChange::newscast).Required();
        type.Field("defaultVideo", &ToggleVideoOnQuestStateChange::defaultVideo).Required();
    }

private:
    // It listens for its whole life, enabled or not.
    void OnCreate() override { QuestListener::OnEnable(); }
    // Left empty so that enabling does not subscribe a second time on top of OnCreate, and
    // disabling does not end the subscription.
    void OnEnable() override {}
    void OnDisable() override {}

    void OnQuestChanged(QuestState newState) override {
        // Without a state to wait for, both objects stay as they are. Otherwise every state but
        // that one brings back the usual picture.
        if (!onCondition)
            return;

        // The one to hide is switched off before the other is switched on, so the two are not both
        // active in between.
        const bool isNews = newState == onCondition->State();
        (isNews ? defaultVideo : newscast)->SetActive(false);
        (isNews ? newscast : defaultVideo)->SetActive(true);
    }
};

/// Unlocks the guest character for every slot.
class MonoHalvoQuestUnlocker final : public QuestListener {
public:
    Ref<QuestStateConfig> state;

    static void Describe(TypeBuilder<MonoHalvoQuestUnlocker>& type) {
        type.Field("quest", &MonoHalvoQuestUnlocker::quest).Required();
        type.Field("state", &MonoHalvoQuestUnlocker::state).Required();
    }

private:
    void OnQuestChanged(QuestState newState) override {
        if (newState != IdOf(state))
            return;

        const auto read = Saving::SaveFile::GetGlobalData();
        // Data that could not be read must not be written back over what is stored, and an unlock
        // that is already there needs no second write.
        if (!read.IsValid() || read.Data().isHalvoUnlocked)
            return;

        // The whole record is copied and stored again, so the other global values keep what was
        // read.
        Saving::SaveFileGlobalData data = read.Data();
        data.isHalvoUnlocked = true;
        Saving::SaveFile::StoreGlobalData(data);
    }
};

} // namespace Marovane::Conversations
