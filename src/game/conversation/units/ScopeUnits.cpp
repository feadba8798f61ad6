/*
 * Graph steps that change which conversation a flow works with, or wait for one. They rest on
 * views: wrappers that share an already running conversation and override only what should differ,
 * such as the pair of actors or the meaning of being finished. One step swaps a view into the flow
 * for the length of a branch, and another gives a view to a second graph's runner and waits on it.
 * The remaining two ask the option selector for an override and the tracker whether a conversation
 * may start.
 */
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/conversation/running/ActorConversation.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/conversation/running/FlowMachineConversationRunner.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UVS {
namespace {

using namespace Conversations;

/// Passes everything on to another conversation, which has already begun.
class ConversationView : public IAbortableConversation {
public:
    // Shares ownership, so the wrapped conversation lives at least as long as the view. It must
    // not be null, as the calls are passed on without a test.
    explicit ConversationView(std::shared_ptr<IConversation> conversation)
        : conversation(std::move(conversation)) {}

    bool IsFinished() const override { return conversation->IsFinished(); }
    IDialogueStyle& Dialogue() override { return conversation->Dialogue(); }
    IActor* Speaker() const override { return conversation->Speaker(); }
    IActor* Conversant() const override { return conversation->Conversant(); }
    IViewport& Viewport() override { return conversation->Viewport(); }
    IQuestTracker& Quests() override { return conversation->Quests(); }
    IFameTracker& Fame() override { return conversation->Fame(); }
    void PushEmotion(ActorId actor, EmotionId emotion) override { conversation->PushEmotion(actor, emotion); }
    void PopEmotion(ActorId actor, EmotionId emotion) override { conversation->PopEmotion(actor, emotion); }
    void ReplaceEmotion(ActorId actor, EmotionId emotion) override {
        conversation->ReplaceEmotion(actor, emotion);
    }
    // Empty, so that a call made through the view cannot begin the wrapped conversation a second
    // time.
    void Begin() override {}
    void Finish() override { conversation->Finish(); }
    // Goes through the virtual Finish, so the kind of view decides how far it reaches: a
    // SubConversation ends only itself, while a RedirectedConversation ends the conversation that
    // it wraps.
    void Abort() final { Finish(); }

private:
    std::shared_ptr<IConversation> conversation;
};

/// The same conversation between another pair of actors.
class RedirectedConversation final : public ConversationView {
public:
    RedirectedConversation(std::shared_ptr<IConversation> conversation, Handle<IActor> speaker,
                           Handle<IActor> conversant)
        : ConversationView(std::move(conversation)),
          speaker(std::move(speaker)),
          conversant(std::move(conversant)) {}

    // The handle is resolved on each call, so no raw pointer to the actor is kept between calls.
    IActor* Speaker() const override { return speaker.Get(); }
    IActor* Conversant() const override { return conversant.Get(); }

private:
    Handle<IActor> speaker;
    Handle<IActor> conversant;
};

/// A stretch of a conversation that can finish without finishing the whole. It is also over when the whole
/// is.
class SubConversation final : public ConversationView {
public:
    using ConversationView::ConversationView;

    bool IsFinished() const override { return isFinished || ConversationView::IsFinished(); }
    // Sets only the view's own flag. Passing this on, as the base does, would end the surrounding
    // conversation too.
    void Finish() override { isFinished = true; }

private:
    bool isFinished = false;
};

/// Hands the floor to two other actors for the length of one branch.
class BeginDialogueUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.RequiredInput("Speaker", speaker);
        ports.RequiredInput("Conversant", conversant);
        ports.Output("Start", start);
        ports.Output("Complete", complete);
    }

    Routine Run(GraphFlow& flow) const override {
        // Kept so that it can be put back afterwards. It may itself be a redirected view when
        // these steps are nested, and then only the innermost pair is undone.
        const auto outer = ConversationOf(flow);
        SetConversation(
            flow, std::make_shared<RedirectedConversation>(outer, speaker.Get(flow), conversant.Get(flow)));
        co_await flow.Trigger(start);

        // Has to come after the first branch has run and before the second is triggered, or the
        // second would still see the other two actors.
        SetConversation(flow, outer);
        co_await flow.Trigger(complete);
    }

private:
    ValueInput<Handle<IActor>> speaker;
    ValueInput<Handle<IActor>> conversant;
    ControlOutput start;
    ControlOutput complete;
};

/// Runs a conversation of another graph within this one, and waits for it.
class EnterSubConversationUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("Graph", graph);
        ports.Input("Event Name", eventName);
    }

    Routine Run(GraphFlow& flow) const override {
        const auto conversation = std::make_shared<SubConversation>(ConversationOf(flow));
        // The view's own flag is still false here, so this asks about the whole conversation. If
        // that is over, no object or runner is created.
        if (conversation->IsFinished())
            co_return;

        // Below this graph's own object, so that switching that off stops both at once.
        GameObject& anchor = GameObject::Create("SubConversation", &flow.Machine().Owner());
        // Lives in the coroutine's frame, so the runner is destroyed both when the wait ends and
        // when the flow is stopped during it.
        const ScopedRunner scoped{{anchor, {graph.Get(flow), eventName.Get(flow)}}};
        // The runner and this step share the same view. Finishing it in the other graph is what
        // ends the loop below.
        scoped.runner.Run(conversation);

        // Also ends when the surrounding conversation finishes, even if the other graph has not
        // finished its part.
        while (!conversation->IsFinished())
            co_await NextFrame();
    }

private:
    struct ScopedRunner {
        ~ScopedRunner() { runner.Destroy(); }

        FlowMachineConversationRunner runner;
    };

    ValueInput<Ref<ScriptGraph>> graph;
    ValueInput<std::string> eventName;
};

/// Asks whether a quest wants to take the conversation over.
class CheckConversationOverrideUnit final : public BranchUnit {
public:
    void Define(UnitPorts& ports) override {
        ports.Output("NoSubConversation", noSubConversation);
        ports.Output("SubConversation", subConversation);
        ports.Output("Graph", graph);
        ports.Output("Event Name", eventName);
        ports.Output("Is End", isEnd);
    }

private:
    // Only the first override is used, in the order in which the selector lists them. The value
    // outputs are set before the branch is returned, so that they are ready when it runs. Graph
    // and Event Name have the names and types of the inputs of EnterSubConversationUnit.
    const ControlOutput& Choose(GraphFlow& flow) const override {
        const auto conversation = ConversationOf(flow);
        std::vector<OverrideConversation> overrides;
        Inject::Get<IDialogueOptionSelector>()->GetEligibleOverrideConversations(
            *conversation, IdOf(conversation->Conversant()), overrides);
        if (overrides.empty())
            return noSubConversation;

        graph.Set(flow, overrides.front().graph);
        eventName.Set(flow, overrides.front().eventName);
        isEnd.Set(flow, overrides.front().isEnd);
        return subConversation;
    }

    ControlOutput noSubConversation;
    ControlOutput subConversation;
    ValueOutput<Ref<ScriptGraph>> graph;
    ValueOutput<std::string> eventName;
    ValueOutput<bool> isEnd;
};

/// Waits until a conversation could start. Its branch is left out if the flow's own has finished meanwhile.
class WaitForAnySoloConversationUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("Conversation Id", conversationId);
        ports.RequiredInput("Speaker", speaker);
        ports.RequiredInput("Conversant", conversant);
        ports.Output("waitDone", waitDone);
    }

    Routine Run(GraphFlow& flow) const override {
        // This lookup may come back empty, which the test at the end allows for, so the step also
        // works in a flow without a conversation.
        const auto conversation = FindConversation(flow);
        const Ref<ConversationIdDefinition> wanted = conversationId.Get(flow);
        // Both ids are read once, before the wait. A change of the inputs while waiting has no
        // effect.
        const ActorId speakerId = IdOf(speaker.Get(flow).Get());
        const ActorId conversantId = IdOf(conversant.Get(flow).Get());

        const auto tracker = Inject::Get<IActorConversationTracker>();
        // Without a wanted id there is no wait at all. With one, the tracker is asked before the
        // first frame passes, so a conversation that can start now causes no delay.
        while (wanted && !tracker->CanStartConversation(*wanted, speakerId, conversantId))
            co_await NextFrame();

        // The flow's own conversation is looked at after the wait, since it may have ended in
        // those frames. A flow that has none goes on.
        if (!conversation || !conversation->IsFinished())
            co_await flow.Trigger(waitDone);
    }

private:
    ValueInput<Ref<ConversationIdDefinition>> conversationId;
    ValueInput<Handle<IActor>> speaker;
    ValueInput<Handle<IActor>> conversant;
    ControlOutput waitDone;
};

} // namespace

void RegisterScopeUnits(TypeRegistry& registry) {
    registry.Add<BeginDialogueUnit>();
    registry.Add<EnterSubConversationUnit>();
    registry.Add<CheckConversationOverrideUnit>();
    registry.Add<WaitForAnySoloConversationUnit>();
}

} // namespace Marovane::UVS
