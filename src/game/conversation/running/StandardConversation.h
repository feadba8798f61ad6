#pragma once

#include "game/actors/motion/ActorMotorConfig.h"
#include "game/conversation/running/ActorConversation.h"

namespace Marovane::Conversations {

class ConversationConfig : public Asset, public IConversationConfig {
public:
    Ref<ConversationIdDefinition> idDefinition;
    bool isSolo = false;
    bool isMeek = false;

    ConversationId Id() const final { return idDefinition ? idDefinition->Id() : ConversationId(); }
    bool IsSolo() const final { return isSolo; }
    bool IsMeek() const final { return isMeek; }

    static void Describe(TypeBuilder<ConversationConfig>& type);
};

/// Starts a StandardConversation and runs its graph on the anchor, which goes when the conversation ends.
class StandardConversationConfig final : public ConversationConfig {
public:
    Ref<DialogueStyleDefinition> dialogueStyle;
    Ref<EmotionSourceEntry> emotionSource;
    bool destroyAtEnd = false;                 ///< Finishing, but not aborting, destroys the conversant.
    Ref<Actors::ActorMotorConfig> motorConfig; ///< Without one, both actors keep their own motors.

    std::shared_ptr<IAbortableConversation> Run(GameObject* anchor, IActor& speaker, IActor& conversant,
                                                const ConversationTrigger& trigger) const override;

    static void Describe(TypeBuilder<StandardConversationConfig>& type);
};

/// Holds two actors face to face while a graph leads them through their lines.
class StandardConversation final : public ActorConversation {
public:
    StandardConversation(IActor& speaker, IActor& conversant, const StandardConversationConfig& config);

private:
    void HoldActors() override;
    void ReleaseActors() override;
    void OnEnded(Ending ending) override;

    std::unique_ptr<IModuleOverride> OverrideMotor(IActor& actor) const;

    bool destroyAtEnd;
    Ref<Actors::ActorMotorConfig> motorConfig;
    std::unique_ptr<IModuleOverride> speakerOverride;
    std::unique_ptr<IModuleOverride> conversantOverride;
};

} // namespace Marovane::Conversations
