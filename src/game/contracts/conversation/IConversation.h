#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/core/IdentityAsset.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class ScriptGraph;
} // namespace Engine

namespace Marovane {

class IActor;
class IDialogueStyle;
class IFameTracker;
class IQuestTracker;
class IViewport;

struct ConversationId : Identifier<ConversationId> {
    using Identifier::Identifier;
};

class ConversationIdDefinition : public IdentityAsset<ConversationId> {};

/// Where a conversation starts: a graph, and one of its custom events.
struct ConversationTrigger {
    std::shared_ptr<const ScriptGraph> graph;
    std::string customEventName;

    bool IsValid() const { return graph != nullptr; }

    static void Describe(TypeBuilder<ConversationTrigger>& type);
};

/// A running conversation between two actors.
class IConversation {
public:
    virtual ~IConversation() = default;

    /// Also true once it has been aborted.
    virtual bool IsFinished() const = 0;

    /// Every window taken from this style is handed back when the conversation ends.
    virtual IDialogueStyle& Dialogue() = 0;

    /// Null once the actor has been destroyed.
    virtual IActor* Speaker() const = 0;
    virtual IActor* Conversant() const = 0;

    virtual IViewport& Viewport() = 0;
    virtual IQuestTracker& Quests() = 0;
    virtual IFameTracker& Fame() = 0;

    virtual void PushEmotion(ActorId actor, EmotionId emotion) = 0;
    virtual void PopEmotion(ActorId actor, EmotionId emotion) = 0;

    /// Keeps one emotion for each actor, which is popped when the conversation ends.
    virtual void ReplaceEmotion(ActorId actor, EmotionId emotion) = 0;

    virtual void Begin() = 0;
    virtual void Finish() = 0;
};

class IAbortableConversation : public IConversation {
public:
    /// Ends it from outside: the actors are released, but its closing effects do not run.
    virtual void Abort() = 0;
};

/// What starts a conversation.
class IConversationConfig {
public:
    virtual ~IConversationConfig() = default;

    /// Invalid when it names no identity.
    virtual ConversationId Id() const = 0;

    /// It must not start while its actors are in other conversations, unless the rules let it abort them.
    virtual bool IsSolo() const = 0;
    virtual bool IsMeek() const = 0;

    /// `anchor`, which may be null, is a scene object that the conversation may use and own.
    virtual std::shared_ptr<IAbortableConversation> Run(GameObject* anchor, IActor& speaker,
                                                        IActor& conversant,
                                                        const ConversationTrigger& trigger) const = 0;
};

} // namespace Marovane
