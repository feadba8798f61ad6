#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/conversation/options/OptionConditionals.h"

namespace Marovane::Conversations {

/// In data, a text id; or `{id: ..., content: ...}`, with the words as they were first written.
struct LocalizedDialogueOptionString {
    std::string id;
    std::string content;

    static void Describe(TypeBuilder<LocalizedDialogueOptionString>& type);

    /// An id that comes without its words must be in the language table, which then gives them.
    void Read(const DataNode& node, DataReader& reader);

    Stringable Text() const { return LocalizedString(id, content); }
};

struct BlurbEntry {
    LocalizedDialogueOptionString blurb;
    Ref<EmotionEntry> emotion;

    static void Describe(TypeBuilder<BlurbEntry>& type);
};

/// What the entries of actors and of quests have in common.
struct DialogueOptionEntry {
    std::vector<Ref<ConversationOptionConditional>> optionalConditions;
    bool isEndOfConversationOption = false;
    LocalizedDialogueOptionString option;
    std::string eventName;
    std::vector<BlurbEntry> blurbs;

    static void Describe(TypeBuilder<DialogueOptionEntry>& type);

    bool AreConditionsMet() const;
};

/// An entry that applies now, as the selector ranks it.
struct DialogueOption {
    const DialogueOptionEntry* entry = nullptr;
    Ref<ScriptGraph> graph;
    int rank = 0; ///< Higher comes first.
    bool hasOption = true;
    bool isAlwaysVisible = false;
    bool isImportantBlurb = false;
    bool isOverride = false;
};

class DialogueOptionCollection : public Asset {
public:
    /// Appends, in the written order, the entries that are meant for the actor and eligible now.
    virtual void Emit(IConversation& conversation, ActorId conversant,
                      std::vector<DialogueOption>& output) const = 0;
};

/// One actor's everyday topics. Those that end the talk rank last.
class ActorDialogueOptions final : public DialogueOptionCollection {
public:
    struct Entry : DialogueOptionEntry {
        bool hasOption = false; ///< Without it, the entry only gives blurbs.
        bool alwaysVisible = false;

        static void Describe(TypeBuilder<Entry>& type);
    };

    Ref<ActorDefinition> actor;
    Ref<ScriptGraph> conversationGraph;
    std::vector<Entry> options;

    static void Describe(TypeBuilder<ActorDialogueOptions>& type);
    void Emit(IConversation& conversation, ActorId conversant,
              std::vector<DialogueOption>& output) const override;
};

/// What each actor has to say in each state of a quest. Options whose `content` holds "[Q]" rank first, and
/// then those with "[Q?]".
class QuestDialogueOptions final : public DialogueOptionCollection {
public:
    struct Entry : DialogueOptionEntry {
        Ref<ActorDefinition> actor;
        Ref<QuestStateConfig> questState;
        bool isOverride = false; ///< It takes the place of the actor's usual talk.

        static void Describe(TypeBuilder<Entry>& type);
    };

    Ref<QuestIdDefinition> quest;
    Ref<ScriptGraph> conversationGraph;
    std::vector<Entry> options;

    static void Describe(TypeBuilder<QuestDialogueOptions>& type);
    void Emit(IConversation& conversation, ActorId conversant,
              std::vector<DialogueOption>& output) const override;
};

class FullDialogueOptionCollection final : public DialogueOptionCollection {
public:
    std::vector<Ref<DialogueOptionCollection>> collections;

    static void Describe(TypeBuilder<FullDialogueOptionCollection>& type);
    void Emit(IConversation& conversation, ActorId conversant,
              std::vector<DialogueOption>& output) const override;
};

} // namespace Marovane::Conversations
