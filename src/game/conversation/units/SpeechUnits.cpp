/*
 * Graph steps that make an actor say a line, or that let the player pick an answer. Each takes a
 * window for the actor concerned, hands it text, and suspends the flow until the line is delivered
 * or the query is answered. For the speaking steps SpeechUnit fixes the order of work, and derived
 * classes supply the words, the emotion and how long it lasts. The two answering steps differ in
 * where the choices come from: texts and ports set up in the graph, or options gathered from the
 * selector during the run.
 */
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/conversation/running/ActorConversation.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/conversation/running/Speech.h"
#include "game/conversation/units/LineTexts.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/core/injection/Inject.h"

#include <algorithm>

namespace Marovane::UVS {
namespace {

using namespace Conversations;

enum class SpeakingActor { Conversant, Speaker };

/// Says one line and waits until it is delivered. Without its actor, the line is skipped.
class SpeechUnit : public Unit {
public:
    static void Describe(TypeBuilder<SpeechUnit>& type) {
        type.Field("actor", &SpeechUnit::actor);
        type.Field("clickToContinue", &SpeechUnit::clickToContinue);
    }

    Routine Run(GraphFlow& flow) const final {
        const auto conversation = ConversationOf(flow);
        const IActor* speaking =
            actor == SpeakingActor::Speaker ? conversation->Speaker() : conversation->Conversant();
        // The lines below dereference the actor, so they rely on there being no window when there
        // is no actor.
        const auto window = TakeWindow(*conversation, speaking);
        if (!window)
            co_return;

        const EmotionId emotion = Emotion(flow);
        // Only one of two ways applies. A lasting emotion goes through ReplaceEmotion, and this
        // object gets just a default id. A passing one is held by this object, which has to be
        // created before the wait so that it spans the whole line.
        const ScopedEmotion passing(conversation, speaking->Id(), KeepsEmotion() ? EmotionId() : emotion);
        if (KeepsEmotion())
            conversation->ReplaceEmotion(speaking->Id(), emotion);

        co_await AwaitLine(conversation, window,
                           window->Speak(SpokenLine(Line(flow), emotion, clickToContinue)));
    }

private:
    // Called only once a window is there, so the inputs of a skipped line are not read for it.
    virtual Stringable Line(GraphFlow& flow) const = 0;
    virtual EmotionId Emotion(GraphFlow& flow) const = 0;

    /// Whether the emotion lasts until the actor's next line, or only as long as this one.
    virtual bool KeepsEmotion() const { return true; }

    SpeakingActor actor = SpeakingActor::Conversant;
    bool clickToContinue = true;
};

/// A line of the language table, with an input for each of its places.
class SpeakUnit final : public SpeechUnit {
public:
    static void Describe(TypeBuilder<SpeakUnit>& type) {
        // Brings in the fields that SpeechUnit describes, the actor and whether to wait for a
        // click.
        type.Base<SpeechUnit>();
        type.Field("textId", &SpeakUnit::textId).Shorthand();
        type.Field("text", &SpeakUnit::text);
    }

    void Define(UnitPorts& ports) override {
        // A text given in the graph wins over the table. One that is found is kept in the field,
        // where it sets the number of ports and later serves as the fallback for a missing
        // translation.
        if (!text)
            text = FindWrittenText(textId);
        // The dereferences below rely on Fail not returning.
        if (!text)
            ports.step.Fail(DescribeUnknownText(textId));

        // The ports follow the written text, not a translation. "{0} owes {2}" makes three
        // required inputs, 0, 1 and 2, though 1 is not used. The vector gets its full size before
        // its elements are handed out, so none of them moves afterwards.
        formatArgs.resize(CountFormatPlaces(*text));
        for (std::size_t i = 0; i < formatArgs.size(); ++i)
            ports.RequiredInput(std::to_string(i), formatArgs[i]);
        ports.Input("emotion", emotion);
    }

private:
    Stringable Line(GraphFlow& flow) const override {
        std::vector<FormatArgument> values;
        for (const auto& input : formatArgs)
            values.push_back(input.Get(flow).ToFormatArgument());
        // The values are fixed here, but the translation is looked up only when the string's Value
        // is called.
        return LocalizedFormatString(textId, *text, std::move(values));
    }

    EmotionId Emotion(GraphFlow& flow) const override { return IdOf(emotion.Get(flow).get()); }

    std::string textId;
    std::optional<std::string> text; ///< For a line that is not in the table yet.
    std::vector<ValueInput<GraphValue>> formatArgs;
    ValueInput<Ref<EmotionEntry>> emotion;
};

// Says the content of a port as it stands, with no lookup in the language table. Like SpeakUnit it
// keeps the emotion after the line.
class SpeakStringUnit final : public SpeechUnit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("content", content);
        ports.Input("emotion", emotion);
    }

private:
    Stringable Line(GraphFlow& flow) const override {
        Log::Info("SpeakString");
        return ConstString(content.Get(flow));
    }

    EmotionId Emotion(GraphFlow& flow) const override { return IdOf(emotion.Get(flow).get()); }

    ValueInput<std::string> content;
    ValueInput<Ref<EmotionEntry>> emotion;
};

// Takes the emotion as a bare id instead of an entry, and gives it up again when the line is over.
class SpeakStringUnitRaw final : public SpeechUnit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("content", content);
        ports.Input("emotion", emotion);
    }

private:
    Stringable Line(GraphFlow& flow) const override { return ConstString(content.Get(flow)); }
    EmotionId Emotion(GraphFlow& flow) const override { return emotion.Get(flow); }
    bool KeepsEmotion() const override { return false; }

    ValueInput<std::string> content;
    ValueInput<EmotionId> emotion;
};

/// Offers the player the rows "<textIdBase>-0", "<textIdBase>-1" and so on, each with a branch of its own.
class RespondUnit final : public Unit {
public:
    static void Describe(TypeBuilder<RespondUnit>& type) {
        type.Field("textIdBase", &RespondUnit::textIdBase).Shorthand();
        type.Field("responses", &RespondUnit::responses);
    }

    void Define(UnitPorts& ports) override {
        if (responses.empty()) {
            // The size is both the count so far and the next index to try, so reading stops at the
            // first gap: with rows 0, 1 and 3 in the table, two responses are found. Responses
            // given in the graph skip this lookup.
            while (const auto written = FindWrittenText(ResponseId(responses.size())))
                responses.push_back(*written);
        }
        if (responses.empty())
            ports.step.Fail(DescribeUnknownText(ResponseId(0)));

        ports.Output("Passthrough", passthrough);
        // Built at its final size, as the ports are declared on its elements and Run keeps
        // pointers to their branches.
        choices = std::vector<Choice>(responses.size());
        for (std::size_t i = 0; i < choices.size(); ++i) {
            ports.Output(std::to_string(i), choices[i].branch);
            ports.Input(fmt::format("{} active", i), choices[i].isActive);
        }
    }

    Routine Run(GraphFlow& flow) const override {
        Log::Info("Respond");
        const auto conversation = ConversationOf(flow);

        std::vector<Stringable> texts;
        std::vector<const ControlOutput*> branches;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // Both lists grow together, so the window's answer indexes the branches of the offered
            // rows, not of all responses. With 0 inactive and 1 and 2 active, an answer of 0 leads
            // to branch 1.
            if (choices[i].isActive.Get(flow)) {
                texts.emplace_back(LocalizedUnitString(ResponseId(i), responses[i]));
                branches.push_back(&choices[i].branch);
            }
        }

        // Stays as it is when there is no window or no active response. The flow then takes the
        // passthrough, just as when the player selects nothing, which relies on a fresh result
        // having didSelect false.
        QueryResult answer;
        const auto window = TakeWindow(*conversation, conversation->Conversant());
        if (window && !texts.empty()) {
            const auto query = window->Query(std::move(texts));
            co_await query;
            answer = query->Result();
        }
        co_await flow.Trigger(answer.didSelect ? *branches.at(answer.selectedOption) : passthrough);
    }

private:
    struct Choice {
        ControlOutput branch;
        ValueInput<bool> isActive{true};
    };

    // Used both for finding the written rows and for translating them, so the two cannot drift
    // apart. A base of "greet" and index 1 give "greet-1".
    std::string ResponseId(std::size_t index) const { return fmt::format("{}-{}", textIdBase, index); }

    std::string textIdBase;
    std::vector<std::string> responses;
    std::vector<Choice> choices;
    ControlOutput passthrough;
};

/// Offers what there is to talk about with the conversant. Without any option it takes none of its branches.
class RespondDialogueOptionsUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Output("Selected", selected);
        ports.Output("NoSubConversation", noSubConversation);
        ports.Output("Aborted", aborted);
        ports.Output("Graph", graph);
        ports.Output("Event Name", eventName);
    }

    Routine Run(GraphFlow& flow) const override {
        Log::Info("Respond Options");
        const auto conversation = ConversationOf(flow);

        std::vector<ConversationOption> options;
        Inject::Get<IDialogueOptionSelector>()->GetEligibleOptions(*conversation,
                                                                   IdOf(conversation->Conversant()), options);
        const auto window = TakeWindow(*conversation, conversation->Conversant());
        if (!window || options.empty())
            co_return;

        std::vector<Stringable> texts;
        // Nothing is filtered out, so the selected index applies to the options directly.
        std::ranges::transform(options, std::back_inserter(texts), &ConversationOption::content);
        const auto query = window->Query(std::move(texts));
        co_await query;
        // Has to come before the lookup below, as the selected index counts only if something was
        // selected.
        if (!query->Result().didSelect)
            co_return co_await flow.Trigger(aborted);

        const ConversationOption& chosen = options.at(query->Result().selectedOption);
        // Both outputs are set whichever of the two remaining branches follows.
        graph.Set(flow, chosen.graph);
        eventName.Set(flow, chosen.eventName);

        // Without a way out among them, no option leads anywhere.
        const bool goesOn = !chosen.isEnd && std::ranges::any_of(options, &ConversationOption::isEnd);
        // With a topic and a farewell marked isEnd, picking the topic triggers Selected and
        // picking the farewell NoSubConversation. With the topic alone, picking it also leads to
        // NoSubConversation.
        co_await flow.Trigger(goesOn ? selected : noSubConversation);
    }

private:
    ControlOutput selected;
    ControlOutput noSubConversation;
    ControlOutput aborted;
    ValueOutput<Ref<ScriptGraph>> graph;
    ValueOutput<std::string> eventName;
};

} // namespace

// SpeechUnit is abstract and so is not registered; its fields reach graphs through the derived
// steps.
void RegisterSpeechUnits(TypeRegistry& registry) {
    registry.Add<SpeakUnit>();
    registry.Add<SpeakStringUnit>();
    registry.Add<SpeakStringUnitRaw>();
    registry.Add<RespondUnit>();
    registry.Add<RespondDialogueOptionsUnit>();
}

} // namespace Marovane::UVS
