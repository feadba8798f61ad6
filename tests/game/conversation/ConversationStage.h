#pragma once

#include "engine/graphs/GraphBindings.h"
#include "engine/graphs/ScriptGraph.h"
#include "game/contracts/conversation/IDialogueInstance.h"
#include "game/contracts/conversation/IDialogueStyles.h"
#include "game/conversation/running/MonoActorConversationTracker.h"
#include "support/ActorStage.h"

#include <fmt/ranges.h>

namespace Marovane::Conversations {

/// What was shown, and what graphs noted with `$Note(...)`.
struct Transcript {
    std::vector<std::string> lines;
};

inline void Note(std::string line) {
    Global<Transcript>().lines.push_back(std::move(line));
}

// Makes Finish public, so that the window and the tests can complete a wait from outside.
template<class T>
struct OpenQuestion final : ResultYieldInstruction<T> {
    using ResultYieldInstruction<T>::Finish;
};

/// Delivers a line once it has been stepped twice, and leaves questions for the test to answer.
struct PaperWindow final : IDialogueInstance {
    // The owner's id goes in front of the text, so Pia's greeting reads "[12] Hello". The result
    // is kept in `line` as well as returned, because Update has to finish it later; a new line
    // replaces the one before it.
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override {
        Note(fmt::format("{} {}", owner, content.content.Value()));
        stepsLeft = 2;
        return line = std::make_shared<OpenQuestion<bool>>();
    }
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override {
        return Speak({.content = content.content});
    }
    void Update(float) override {
        // Fires once per line: 2 goes to 1, then to 0, and after that the count is negative. A
        // window that has not spoken yet goes from 0 to -1, so the null `line` is not touched.
        if (--stepsLeft == 0)
            line->Finish(true);
    }
    // Two options "Fine" and "Spill" are noted as "? Fine Spill". The answer stays open until
    // Choose() or the test finishes it.
    ResultWaitPtr<QueryResult> Query(std::vector<Stringable> options) override {
        std::string offer = "?";
        for (const Stringable& option : options)
            offer += ' ' + option.Value();
        Note(offer);
        return query = std::make_shared<OpenQuestion<QueryResult>>();
    }
    // Leaves no note, unlike a line or a query; a test sees a bid only through `bid`.
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent&) override {
        return bid = std::make_shared<OpenQuestion<BidQueryResult>>();
    }

    bool IsActive() const override { return isShown; }
    void Take() override { isShown = true; }
    void Release() override { isShown = false; }
    void OnOwnerChange(ActorId newOwner) override { owner = newOwner; }
    ActorId Owner() const override { return owner; }
    void SetPositionOrientation(Vec3 newPosition, Quat newRotation) override {
        position = newPosition;
        rotation = newRotation;
    }
    void ClearContent() override { ++timesCleared; }
    void ShowActorMoney(ActorId) override {}
    void HideActorMoney() override {}
    void MakeSpace() override {}
    void TakeSpace() override {}
    void Stow() override {}
    void UndoStow() override {}

    ActorId owner;
    bool isShown = false;
    int timesCleared = 0;
    int stepsLeft = 0;
    Vec3 position{0.0f};
    Quat rotation = noRotation;
    std::shared_ptr<OpenQuestion<bool>> line;
    std::shared_ptr<OpenQuestion<QueryResult>> query;
    std::shared_ptr<OpenQuestion<BidQueryResult>> bid;
};

/// One window, which goes to whoever asks.
struct PaperStyle final : IDialogueStyle {
    DialogueStyleId Id() const override { return {}; }
    // Hands over the window even if somebody else is showing it, and only the owner changes. Tests
    // use this to take the window away from a running conversation.
    std::shared_ptr<IDialogueInstance> Take(ActorId owner) override {
        window->OnOwnerChange(owner);
        window->Take();
        return window;
    }

    std::shared_ptr<PaperWindow> window = std::make_shared<PaperWindow>();
};

/// Provides a service for as long as it lives.
template<class Interface, class Base = Interface>
struct Provided : InjectObject, Base {
    Provided() : InjectObject(true) { DefineAs<Interface>(this); }
};

struct PaperStyles final : Provided<IDialogueStyles> {
    std::shared_ptr<IDialogueStyle> GetStyle(DialogueStyleId) override { return style; }

    std::shared_ptr<PaperStyle> style = std::make_shared<PaperStyle>();
};

/// The player (id 1) and Pia (id 12) in the yard, with a tracker and the kinds "kinds/...".
class ConversationStage : public Actors::ActorStage {
protected:
    // The order matters: the kinds have to exist before the tracker names "kinds/Rules", and the
    // actors and the tracker stand in the yard before the career begins.
    ConversationStage() {
        Global<GraphBindings>().AddFunction("Note", Note);
        // A second overload, so that graphs can note numbers as well as text.
        Global<GraphBindings>().AddFunction("Note", [](int number) { Note(std::to_string(number)); });

        Assets::AddYaml("kinds", R"(
--- !ConversationIdDefinition {assetName: TalkId, id: 1}
--- !ConversationIdDefinition {assetName: ChatId, id: 2}
--- !ConversationIdDefinition {assetName: SoloId, id: 3}
--- !StandardConversationConfig
{assetName: Talk, idDefinition: TalkId, motorConfig: people/Motors/Talking, emotionSource: people/EmotionSources/Conversation}
--- !StartConversationConfig {assetName: Chat, idDefinition: ChatId, emotionSource: people/EmotionSources/Gallery}
--- !StandardConversationConfig {assetName: Solo, idDefinition: SoloId, isSolo: true}
--- !ConversationRelationships
assetName: Rules
relationships:
  - {conversation: ChatId, mayNotStartWhileTheseActive: [TalkId]}
  - {conversation: SoloId, abortTheseWhenStarting: [ChatId]}
)");
        tracker = &SpawnYaml("components: [!MonoActorConversationTracker {relationships: kinds/Rules}]")
                       .RequireComponent<MonoActorConversationTracker>();
        player = &Place("Player", {-2, 0, -5});
        pia = &Place("townspeople/Pia", {2, 0, -5});
        BeginCareer();
    }

    /// Starts the conversation "talk" of a script.
    void Talk(const std::string& script, const char* kind = "kinds/Talk") {
        const ConversationTrigger trigger{LoadYaml<ScriptGraph>("!ConversationScript\n" + script), "talk"};
        tracker->StartConversation(&GameObject::Create("Conversation"),
                                   *Assets::Load<IConversationConfig>(kind), *player, *pia, trigger);
    }

    // Needs a query that has already been asked, since `query` is null before the first one. The
    // steps afterwards let the script run on into the chosen branch.
    void Choose(int option) {
        window.query->Finish({true, option});
        Step(10);
    }

    // Takes the lines out while joining them, so each call gives only what came since the last
    // one.
    static std::string Shown() {
        return fmt::to_string(fmt::join(std::exchange(Global<Transcript>().lines, {}), " | "));
    }

    PaperStyles styles;
    // Refers into `styles`, so it must be declared after it: members are initialised in the order
    // of their declaration.
    PaperWindow& window = *styles.style->window;
    Handle<MonoActorConversationTracker> tracker;
    Handle<Actors::ActorEntity> player;
    Handle<Actors::ActorEntity> pia;
};

} // namespace Marovane::Conversations
