/*
 * Graph units that ask about the game and send the flow down one of several branches. Most only
 * implement a choice: Define names the ports, and Choose returns the output to follow. The
 * painting unit is a routine instead, since it has to wait and speak before it triggers its
 * output. Ports are built from the described fields, so those must be filled in before Define
 * runs. The unit types are local to this file and become known through the registration function
 * at its end.
 */
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IGameTime.h"
#include "game/conversation/operations/ServiceOperations.h"
#include "game/conversation/running/ConversationScript.h"
#include "game/conversation/running/Speech.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

#include <algorithm>

namespace Marovane::UVS {
namespace {

using namespace Conversations;

/// Has the conversant judge a painting for a quest, say why, and keep it if it will do.
class EvaluatePainting final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("quest", quest);
        ports.RequiredInput("painting", painting);
        ports.Input("takePainting", takePainting);
        ports.Output("success", success);
        ports.Output("failure", failure);
    }

    // Judges first, then speaks, then hands over, and only then triggers a branch, so whatever
    // follows "success" finds the painting already with its new owner. The inputs are read once,
    // before the first wait.
    Routine Run(GraphFlow& flow) const override {
        const Ref<QuestIdDefinition> judgedFor = quest.Get(flow);
        const ItemId item = painting.Get(flow);
        const bool keepsIt = takePainting.Get(flow);

        // The painting may still be being measured.
        ArtEvaluation::Verdict verdict;
        // Up to 16 tries with 0.2 seconds after each failed one, so about 3.2 seconds at most.
        // Without a quest the loop is not entered and the error below is logged.
        for (int attempt = 0; judgedFor && !verdict.ableToEvaluate && attempt < maxAttempts; ++attempt) {
            verdict = ArtEvaluation::Evaluate(judgedFor->Id(), item);
            if (!verdict.ableToEvaluate)
                co_await WaitSeconds{secondsBetweenAttempts};
        }

        const auto conversation = ConversationOf(flow);
        if (!verdict.ableToEvaluate) {
            Log::Error("Evaluation Error");
        } else if (const auto window = TakeWindow(*conversation, conversation->Conversant())) {
            const DialogueContent line{.content = ConstString(verdict.feedback), .clickToContinue = true};
            co_await AwaitLine(conversation, window, window->Speak(line));
        }

        if (verdict.matchesPreferences && keepsIt)
            HandOver(*conversation, item);
        co_await flow.Trigger(verdict.matchesPreferences ? success : failure);
    }

private:
    static constexpr int maxAttempts = 16;
    static constexpr float secondsBetweenAttempts = 0.2f;

    // The painting goes from the speaker to the conversant. The result of taking it is what gets
    // given, so the two calls must stay together.
    static void HandOver(const IConversation& conversation, ItemId item) {
        const Handle<IActor> painter = conversation.Speaker();
        IActor& patron = *Handle(conversation.Conversant());
        Items::ActorInventory::GiveItems(patron, item, Items::ActorInventory::TakeItems(*painter, item, 1));
    }

    ValueInput<Ref<QuestIdDefinition>> quest;
    ValueInput<ItemId> painting;
    ValueInput<bool> takePainting{true};
    ControlOutput success;
    ControlOutput failure;
};

/// A question with the branches "true" and "false".
class CheckUnit : public BranchUnit {
public:
    // Final, so that every check has the same two outputs; subclasses add only inputs. Holds is
    // called from Choose, which is no routine, so it must answer without waiting.
    void Define(UnitPorts& ports) final {
        DefineInputs(ports);
        ports.Output("true", whenTrue);
        ports.Output("false", whenFalse);
    }

private:
    virtual void DefineInputs(UnitPorts& ports) = 0;
    virtual bool Holds(GraphFlow& flow) const = 0;

    const ControlOutput& Choose(GraphFlow& flow) const final { return Holds(flow) ? whenTrue : whenFalse; }

    ControlOutput whenTrue;
    ControlOutput whenFalse;
};

// Inputs are read in order until one matches, so later ones may not be read at all. An input
// without a definition matches nothing, and an empty list gives false.
template<class Definition, class Id>
bool IsAnyOf(Id id, const std::vector<ValueInput<Ref<Definition>>>& inputs, GraphFlow& flow) {
    return std::ranges::any_of(inputs, [&](const auto& input) {
        const Ref<Definition> definition = input.Get(flow);
        return definition && definition->Id() == id;
    });
}

/// The fame with the conversant must be above the input, in spite of its name.
class CheckActorFame final : public CheckUnit {
private:
    void DefineInputs(UnitPorts& ports) override { ports.RequiredInput("atLeast", atLeast); }

    // Equal is not enough: a fame of 10 against an input of 10 takes "false".
    bool Holds(GraphFlow& flow) const override {
        return FameTracker::GetFame(*Handle(ConversationOf(flow)->Conversant())) > atLeast.Get(flow);
    }

    ValueInput<float> atLeast;
};

/// Whether a quest is in exactly one of some states.
class CheckQuestState final : public CheckUnit {
public:
    static void Describe(TypeBuilder<CheckQuestState>& type) {
        type.Field("stateCount", &CheckQuestState::stateCount);
    }

private:
    void DefineInputs(UnitPorts& ports) override {
        ports.Input("quest", quest);
        // A count of 0 or less still gives one state port. The vector gets its full size before
        // its elements are passed to the ports, because growing it later could move them.
        states.resize(std::max(stateCount, 1));
        for (std::size_t i = 0; i < states.size(); ++i)
            ports.Input(fmt::format("state {}", i), states[i]);
    }

    bool Holds(GraphFlow& flow) const override {
        const Ref<QuestIdDefinition> asked = quest.Get(flow);
        // Without a quest the answer is "false", and the tracker is not asked.
        return asked && IsAnyOf(Inject::Get<IQuestTracker>()->GetQuestState(asked->Id()), states, flow);
    }

    int stateCount = 1;
    ValueInput<Ref<QuestIdDefinition>> quest;
    std::vector<ValueInput<Ref<QuestStateConfig>>> states;
};

// Whether the current phase of the day is among the listed ones. With no phases listed, it takes
// "false".
class CheckTimePhase final : public CheckUnit {
public:
    static void Describe(TypeBuilder<CheckTimePhase>& type) {
        type.Field("phaseCount", &CheckTimePhase::phaseCount);
    }

private:
    void DefineInputs(UnitPorts& ports) override {
        // A negative count would turn into a huge size, so it is raised to 0.
        phases.resize(std::max(phaseCount, 0));
        for (std::size_t i = 0; i < phases.size(); ++i)
            ports.RequiredInput(fmt::format("phase {}", i), phases[i]);
    }

    bool Holds(GraphFlow& flow) const override {
        return IsAnyOf(Inject::Get<IGameTime>()->CurrentPhase(), phases, flow);
    }

    int phaseCount = 0;
    std::vector<ValueInput<Ref<DayCyclePhaseDefinition>>> phases;
};

// One condition of SwitchQuestStateUnit: the quest is in the state or, with invert, in any other.
struct QuestStatePair {
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;
    bool invert = false;

    static void Describe(TypeBuilder<QuestStatePair>& type) {
        type.Field("quest", &QuestStatePair::quest);
        type.Field("state", &QuestStatePair::state);
        type.Field("invert", &QuestStatePair::invert);
    }

    // The comparison is flipped by invert, but the null checks are not: a pair that lacks its
    // quest or its state fails either way.
    bool HoldsIn(const IQuestTracker& quests) const {
        return quest && state && (quests.GetQuestState(quest->Id()) == state->State()) != invert;
    }
};

/// Takes the branch of the first pair that holds.
class SwitchQuestStateUnit final : public BranchUnit {
public:
    static void Describe(TypeBuilder<SwitchQuestStateUnit>& type) {
        type.Field("check", &SwitchQuestStateUnit::check).Shorthand();
    }

    void Define(UnitPorts& ports) override {
        branches = std::vector<ControlOutput>(check.size());
        for (std::size_t i = 0; i < branches.size(); ++i) {
            // Both names lead to the same output, so a connection made by the long name or by the
            // bare number ends in the same branch.
            ports.Output(fmt::format("Control Value Output with long name {}", i), branches[i]);
            ports.Output(std::to_string(i), branches[i]);
        }
        ports.Output("None", none);
    }

private:
    const ControlOutput& Choose(GraphFlow& flow) const override {
        const IQuestTracker& quests = ConversationOf(flow)->Quests();
        // Order decides when several pairs hold: if pair 0 fails while 1 and 2 hold, branch 1 is
        // taken. The index carries over because Define makes one branch for each pair.
        const auto first =
            std::ranges::find_if(check, [&](const auto& pair) { return pair.HoldsIn(quests); });
        return first == check.end() ? none : branches[first - check.begin()];
    }

    std::vector<QuestStatePair> check;
    std::vector<ControlOutput> branches;
    ControlOutput none;
};

// The enumerator names become port names in PlatformUnit, so renaming one renames its port. Values
// start at 1, which leaves 0 naming no platform.
enum class TargetPlatform { Standalone = 1, Switch, Mobile };

/// Branches on what the game was built for.
class PlatformUnit final : public BranchUnit {
public:
    static void Describe(TypeBuilder<PlatformUnit>& type) {
        type.Field("platforms", &PlatformUnit::platforms).Shorthand();
    }

    void Define(UnitPorts& ports) override {
        branches = std::vector<ControlOutput>(platforms.size());
        for (std::size_t i = 0; i < branches.size(); ++i)
            ports.Output(std::string(EnumName(platforms[i])), branches[i]);
        ports.Output("Default", otherwise);
    }

private:
    // The game is the touch build, as the start-up's module lists are, on a phone or a desktop alike.
    static constexpr TargetPlatform builtFor = TargetPlatform::Mobile;

    // The answer is the same on every run, as the platform is a constant. For a list of Switch and
    // Mobile it is branch 1; a list without Mobile goes to "Default".
    const ControlOutput& Choose(GraphFlow&) const override {
        const auto first = std::ranges::find(platforms, builtFor);
        return first == platforms.end() ? otherwise : branches[first - platforms.begin()];
    }

    std::vector<TargetPlatform> platforms;
    std::vector<ControlOutput> branches;
    ControlOutput otherwise;
};

} // namespace

// A new unit needs a line here, as its type cannot be named from outside. CheckUnit is left out
// because it is abstract, and QuestStatePair because it is data and no unit.
void RegisterCheckUnits(TypeRegistry& registry) {
    registry.Add<EvaluatePainting>();
    registry.Add<CheckActorFame>();
    registry.Add<CheckQuestState>();
    registry.Add<CheckTimePhase>();
    registry.Add<SwitchQuestStateUnit>();
    registry.Add<PlatformUnit>();
}

} // namespace Marovane::UVS
