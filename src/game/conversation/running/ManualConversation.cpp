/*
 * Holds two actors in a conversation that has no graph, and starts such conversations from a
 * config asset. StartConversation asks the tracker for permission and hands it the config; the
 * tracker calls Run, which creates and begins the conversation. The tracker's start call returns
 * nothing, so the result comes back through startedConversation.
 */
#include "game/conversation/running/ManualConversation.h"

#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

void ManualConversation::HoldActors() {
    Speaker()->PushCommandGroup();
    // A lone actor gets one command group, to match the single one that ReleaseActors pops.
    if (!isAlone)
        Conversant()->PushCommandGroup();

    Speaker()->OnEnterConversation(Conversant());
    Conversant()->OnEnterConversation(Speaker());
}

void ManualConversation::ReleaseActors() {
    // With one actor on both sides there is no other to release, so it is told once and popped
    // once. isAlone was settled at construction, so it stays right when the handles have become
    // empty.
    IActor* other = isAlone ? nullptr : Conversant();
    if (Speaker())
        Speaker()->OnLeaveConversation(Conversant());
    if (other)
        other->OnLeaveConversation(Speaker());

    // Groups are popped only after both actors have heard that the conversation is over, just as
    // they were pushed before either heard of its start.
    for (IActor* actor : {Speaker(), other}) {
        if (actor)
            actor->PopCommandGroup();
    }
}

void StartConversationConfig::Describe(TypeBuilder<StartConversationConfig>& type) {
    type.Field("idDefinition", &StartConversationConfig::idDefinition);
    type.Field("dialogueStyle", &StartConversationConfig::dialogueStyle);
    type.Field("emotionSource", &StartConversationConfig::emotionSource);
    type.Field("placementConfig", &StartConversationConfig::placementConfig);
    type.Field("isMeek", &StartConversationConfig::isMeek);
}

std::shared_ptr<IConversation> StartConversationConfig::StartConversation(IActor& speaker,
                                                                          IActor* conversant) const {
    const auto tracker = Inject::Get<IActorConversationTracker>();
    // Without a conversant the check gets an invalid id, although the speaker then stands on both
    // sides.
    if (!tracker->CanStartConversation(*this, speaker.Id(), IdOf(conversant), {}))
        return nullptr;

    // Run ignores the anchor, so null will do here.
    tracker->StartConversation(nullptr, *this, speaker, conversant ? *conversant : speaker, {});
    // The weak pointer owns nothing: this is null if nobody else holds the conversation any more.
    return startedConversation.lock();
}

std::shared_ptr<IAbortableConversation> StartConversationConfig::Run(GameObject*, IActor& speaker,
                                                                     IActor& conversant,
                                                                     const ConversationTrigger&) const {
    const auto conversation = std::make_shared<ManualConversation>(
        speaker, conversant, FindStyle(dialogueStyle), SourceOf(emotionSource.get()), placementConfig);
    conversation->Begin();

    // Noted last: an actor that hears of the beginning may start another conversation of this kind.
    startedConversation = conversation;
    return conversation;
}

} // namespace Marovane::Conversations
