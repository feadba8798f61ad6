/*
 * Runs the life of a conversation between two actors, from holding them in Begin to releasing them
 * in End, and gives its content access to the view, quests, fame and emotions. ReplaceEmotion
 * records one current emotion per actor, and End uses that record to take them back.
 */
#include "game/conversation/running/ActorConversation.h"

#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {
namespace {

std::shared_ptr<IDialogueStyle> Decorate(std::shared_ptr<IDialogueStyle> style, IConversation& conversation,
                                         std::optional<ConversationPlacementConfig> placement) {
    // Clearing wraps the given style and placing, if configured, wraps clearing, so a take passes
    // through the placing decorator first.
    auto clearing = std::make_shared<ClearingOnFirstTakeDialogueStyle>(std::move(style));
    if (!placement)
        return clearing;
    return std::make_shared<PlacingOnFirstTakeDialogueStyle>(std::move(clearing), conversation, *placement);
}

} // namespace

ActorConversation::ActorConversation(IActor& speaker, IActor& conversant,
                                     std::shared_ptr<IDialogueStyle> style, EmotionSource emotionSource,
                                     std::optional<ConversationPlacementConfig> placement)
    : speaker(&speaker),
      conversant(&conversant),
      dialoguePool(Decorate(std::move(style), *this, placement)),
      emotionSource(emotionSource) {}

IViewport& ActorConversation::Viewport() {
    return *Inject::Get<IViewport>();
}

IQuestTracker& ActorConversation::Quests() {
    return *Inject::Get<IQuestTracker>();
}

IFameTracker& ActorConversation::Fame() {
    return *Inject::Get<IFameTracker>();
}

void ActorConversation::PushEmotion(ActorId actor, EmotionId emotion) {
    // Not entered in pushedEmotions: End takes back only what went through ReplaceEmotion.
    Inject::Get<IActorEmotionalStates>()->PushEmotion(actor, emotion, emotionSource);
}

void ActorConversation::PopEmotion(ActorId actor, EmotionId emotion) {
    Inject::Get<IActorEmotionalStates>()->PopEmotion(actor, emotion, emotionSource);
}

void ActorConversation::ReplaceEmotion(ActorId actor, EmotionId emotion) {
    // try_emplace leaves an existing entry alone. If an actor goes from X to Y, the first call
    // stores and pushes X; the second swaps in Y, pops X and pushes Y. Repeating Y does nothing.
    const auto [entry, isFirst] = pushedEmotions.try_emplace(actor, emotion);
    if (isFirst)
        return PushEmotion(actor, emotion);

    const EmotionId previous = std::exchange(entry->second, emotion);
    if (previous == emotion)
        return;
    // An invalid id stands for no emotion. Replacing X with it pops X and keeps the entry, which
    // End then skips.
    if (previous.IsValid())
        PopEmotion(actor, previous);
    if (emotion.IsValid())
        PushEmotion(actor, emotion);
}

void ActorConversation::Begin() {
    // One use only: a conversation that has begun or is ending does not begin again, and both
    // actors must still exist.
    if (hasBegun || isEnding || !speaker || !conversant)
        return;

    // Set before the actors are held, so End releases them even if HoldActors does not complete.
    hasBegun = true;
    HoldActors();
}

void ActorConversation::End(Ending ending) {
    // The flag is set by the first call, so a second End, even one made from OnEnded, returns at
    // once and its ending is ignored.
    if (std::exchange(isEnding, true))
        return;

    for (const auto& [actor, emotion] : pushedEmotions) {
        if (emotion.IsValid())
            PopEmotion(actor, emotion);
    }

    // Whatever goes wrong with one of these, the conversation must still come to its end.
    if (hasBegun)
        Log::Guard([&] { ReleaseActors(); });
    Log::Guard([&] { dialoguePool.ReturnTaken(); });
    Log::Guard([&] { OnEnded(ending); });

    // Set before the event, so listeners already find the conversation finished. This is also
    // reached when Begin was not called.
    isFinished = true;
    onFinished.RaiseGuarded();
}

} // namespace Marovane::Conversations
