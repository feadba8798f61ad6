/*
 * Fills the one card that each feed window owns and turns a bid or comment into a feed entry,
 * which the caller gets back as its wait. OnOwnerChange should come first, because an entry copies
 * the card's portrait when it is built. A new bid or comment, like Release, ends the entry before
 * it.
 */
#include "game/dialogue/feed/FeedWindows.h"

#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Dialogue {

namespace {

/// One who is not registered leaves the last name and picture.
void Introduce(ActorId owner, Stringable& name, Ref<Texture>& portrait) {
    if (const IActor* actor = Inject::Get<IActorDictionary>()->FindActor(owner)) {
        name = actor->Persona().DisplayName();
        portrait = actor->Persona().Portrait();
    }
}

} // namespace

void BidFeedDialogueInstance::OnOwnerChange(ActorId owner) {
    Introduce(owner, ui.Data().bidderName, ui.Data().portrait);
}

ResultWaitPtr<BidQueryResult> BidFeedDialogueInstance::Bid(const BidDialogueContent& content) {
    // One card cannot stand for two bids.
    if (entry)
        entry->Abort();

    ui.Data().bidderComment = content.comment;
    ui.Data().bidAmount = content.bid;
    ui.Data().paintingItemId = content.reviewedItem;
    return Enqueue(bidTimeoutDuration);
}

void BidFeedDialogueInstance::Release() {
    // A caller still waiting gets the Timeout result; a bid already answered keeps its answer.
    if (entry)
        entry->Abort();
    Forget();
}

void BidFeedDialogueInstance::ClearContent() {
    ui.Data().bidderComment = EmptyString::Constant();
    ui.Data().bidAmount = 0;
}

void CommentFeedDialogueInstance::OnOwnerChange(ActorId owner) {
    Introduce(owner, ui.Data().authorName, ui.Data().authorPortrait);
}

std::shared_ptr<YieldInstruction> CommentFeedDialogueInstance::Speak(const DialogueContent& content) {
    // A spoken line is shown as a comment on no item.
    return Comment({content.content, ItemId::Invalid(), content.emotion});
}

std::shared_ptr<YieldInstruction> CommentFeedDialogueInstance::Comment(const CommentContent& content) {
    if (entry)
        entry->Expire();

    ui.Data().authorComment = content.content;
    ui.Data().paintingItemId = content.reviewedItem;
    return Enqueue(showDuration, hideDuration);
}

void CommentFeedDialogueInstance::Release() {
    // Ends the wait of a caller still waiting. Forget then hides the card, unless it is in the
    // feed.
    if (entry)
        entry->Expire();
    Forget();
}

} // namespace Marovane::Dialogue
