/*
 * Runs a conversation between two actors and takes control of both while it lasts. Run on the
 * config builds the conversation, hands it to a runner on an anchor object and returns it, so that
 * the caller can abort it. HoldActors and ReleaseActors are a pair: the command groups and motor
 * overrides pushed by the first are popped by the second, through the two override members they
 * share.
 */
#include "game/conversation/running/StandardConversation.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/ui/IHUD.h"
#include "game/conversation/commands/MotorCommandments.h"
#include "game/conversation/running/FlowMachineConversationRunner.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

void ConversationConfig::Describe(TypeBuilder<ConversationConfig>& type) {
    type.Field("idDefinition", &ConversationConfig::idDefinition);
    type.Field("isSolo", &ConversationConfig::isSolo);
    type.Field("isMeek", &ConversationConfig::isMeek);
}

void StandardConversationConfig::Describe(TypeBuilder<StandardConversationConfig>& type) {
    type.Base<ConversationConfig>();
    type.Field("dialogueStyle", &StandardConversationConfig::dialogueStyle);
    type.Field("emotionSource", &StandardConversationConfig::emotionSource);
    type.Field("destroyAtEnd", &StandardConversationConfig::destroyAtEnd);
    type.Field("motorConfig", &StandardConversationConfig::motorConfig);
}

std::shared_ptr<IAbortableConversation>
StandardConversationConfig::Run(GameObject* anchor, IActor& speaker, IActor& conversant,
                                const ConversationTrigger& trigger) const {
    const auto conversation = std::make_shared<StandardConversation>(speaker, conversant, *this);

    Log::Info("Start Conversation Runner (UVS)");
    // A null anchor is allowed: the runner then gets a new object of its own.
    const FlowMachineConversationRunner runner(anchor ? *anchor : GameObject::Create("Conversation"),
                                               trigger);
    // The runner is a local, so the handler keeps a copy. It is added before Run, so that a graph
    // which ends at once still destroys its runner.
    conversation->onFinished.Add([runner] { runner.Destroy(); });
    runner.Run(conversation);
    return conversation;
}

StandardConversation::StandardConversation(IActor& speaker, IActor& conversant,
                                           const StandardConversationConfig& config)
    : ActorConversation(speaker, conversant, FindStyle(config.dialogueStyle),
                        SourceOf(config.emotionSource.get())),
      destroyAtEnd(config.destroyAtEnd),
      motorConfig(config.motorConfig) {}

// The command groups are pushed first, so that the look-at commands below land in the new groups
// and leave with them.
void StandardConversation::HoldActors() {
    IActor& speaker = *Speaker();
    IActor& conversant = *Conversant();

    speaker.PushCommandGroup();
    conversant.PushCommandGroup();
    speaker.OnEnterConversation(&conversant);
    conversant.OnEnterConversation(&speaker);

    speakerOverride = OverrideMotor(speaker);
    conversantOverride = OverrideMotor(conversant);

    LookAtCommandment::Issue(speaker, conversant.Position(), 0.0f);
    LookAtCommandment::Issue(conversant, speaker.Position(), 0.0f);
}

// An override is pushed even when there is no motor to put in it. It then carries a null, and
// ReleaseActors can pop it like any other.
std::unique_ptr<IModuleOverride> StandardConversation::OverrideMotor(IActor& actor) const {
    const auto* component = dynamic_cast<Component*>(&actor);
    std::unique_ptr<IModuleOverride> pushed = actor.PushModuleOverride();
    pushed->Override({component && motorConfig ? motorConfig->Create(component->Owner()) : nullptr});
    return pushed;
}

// Either actor may be gone by now, so each step checks for itself, and the one left may be told of
// a null partner. Overrides are popped in the reverse of the order in which HoldActors pushed
// them, which matters if one actor plays both parts.
void StandardConversation::ReleaseActors() {
    if (Speaker())
        Speaker()->OnLeaveConversation(Conversant());
    if (Conversant())
        Conversant()->OnLeaveConversation(Speaker());

    // The motors go first, so that the paused commands are taken up on each actor's own.
    if (Conversant() && conversantOverride)
        conversantOverride->Pop();
    if (Speaker() && speakerOverride)
        speakerOverride->Pop();

    for (IActor* actor : {Speaker(), Conversant()}) {
        if (actor)
            actor->PopCommandGroup();
    }
}

void StandardConversation::OnEnded(Ending ending) {
    if (destroyAtEnd && ending == Ending::Finished && Conversant())
        Conversant()->DestroyGameObject();
    Inject::Get<IHUD>()->HideMoney();
}

} // namespace Marovane::Conversations
