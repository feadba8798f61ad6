#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/conversation/running/ConversationStyles.h"

#include <map>
#include <optional>

namespace Marovane::Conversations {

/// Invalid for no actor.
inline ActorId IdOf(const IActor* actor) {
    return actor ? actor->Id() : ActorId();
}

inline EmotionId IdOf(const EmotionEntry* emotion) {
    return emotion ? emotion->Id() : EmotionId();
}

inline EmotionSource SourceOf(const EmotionSourceEntry* entry) {
    return entry ? entry->Source() : EmotionSource();
}

/// What every kind of conversation keeps: two actors, the windows it took and the emotions it replaced.
/// It begins at most once and ends exactly once, whatever it is told.
class ActorConversation : public IAbortableConversation {
public:
    bool IsFinished() const final { return isFinished; }
    IDialogueStyle& Dialogue() final { return dialoguePool; }
    IActor* Speaker() const final { return speaker.Get(); }
    IActor* Conversant() const final { return conversant.Get(); }
    IViewport& Viewport() final;
    IQuestTracker& Quests() final;
    IFameTracker& Fame() final;

    void PushEmotion(ActorId actor, EmotionId emotion) final;
    void PopEmotion(ActorId actor, EmotionId emotion) final;
    void ReplaceEmotion(ActorId actor, EmotionId emotion) final;

    void Begin() final;
    void Finish() final { End(Ending::Finished); }
    void Abort() final { End(Ending::Aborted); }

    /// Raised at either kind of end, once IsFinished is true.
    Event<> onFinished;

protected:
    enum class Ending { Finished, Aborted };

    /// With a placement, each window is put above its actor.
    ActorConversation(IActor& speaker, IActor& conversant, std::shared_ptr<IDialogueStyle> style,
                      EmotionSource emotionSource, std::optional<ConversationPlacementConfig> placement = {});

    /// Both actors are there.
    virtual void HoldActors() = 0;

    /// Comes only after HoldActors. Either actor may be gone.
    virtual void ReleaseActors() = 0;
    virtual void OnEnded(Ending) {}

private:
    void End(Ending ending);

    Handle<IActor> speaker;
    Handle<IActor> conversant;
    ReturnTrackedDialogueStyle dialoguePool;
    EmotionSource emotionSource;
    std::map<ActorId, EmotionId> pushedEmotions;
    bool hasBegun = false;
    bool isEnding = false;
    bool isFinished = false;
};

} // namespace Marovane::Conversations
