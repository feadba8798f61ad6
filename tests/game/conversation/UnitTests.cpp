/*
 * Runs small YAML conversation scripts on a stage and compares the transcript they leave with an
 * expected string. Talk loads and starts a script, stepping lets waiting parts go on, Choose picks
 * an answer, and Shown joins lines, offered answers and notes with bars, each line led by its
 * speaker's id. Local structs derived from Provided stand in for game services. Notes placed in
 * branches reveal which way the flow went.
 */
#include "ConversationStage.h"
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/conversation/operations/ReplyWaits.h"
#include "game/conversation/operations/ServiceOperations.h"
#include "game/conversation/units/LineTexts.h"

namespace Marovane::Conversations {
namespace {

using Units = ConversationStage;

TEST_F(Units, ALineIsFilledInAndAResponseFindsItsOwnBranch) {
    Talk(R"(
talk:
  - {Speak: ~, text: "{0} rolls, {1:F1} florins", 0: $2 + 1, 1: $1.5, actor: Speaker}
  - Speak: language-en_gb
  - SpeakString: Well?
  - Respond:
    responses: [One, Two, Three]
    1 active: $Conversation.IsFinished
    1: $Note('two')
    2: $Note('three')
  - {Respond: ~, responses: [One], 0 active: false, Passthrough: $Note('nothing to say')}
)");
    Step(10);
    // The conversation isn't finished, so Two is inactive and only One and Three are offered.
    // Choose counts offered answers from zero, while branches keep their original indices: choice
    // 1 is Three, which runs branch 2.
    Choose(1);
    // The first line computes $2 + 1 as 3 and shows 1.5 with one decimal. The last Respond has no
    // active answer, so it offers nothing and takes Passthrough.
    EXPECT_EQ(Shown(),
              "[1] 3 rolls, 1.5 florins | [12] English | [12] Well? | ? One Three | three | nothing to say");
}

TEST_F(Units, TextsAreCheckedOnLoadingButABrokenOneStillShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"Speak: language-en_bg", "the nearest is 'language-en_gb'"},
        {"Respond: nowhere", "unknown text 'nowhere-0'"},
        {"{Speak: ~, text: '{x} {1:N0}', 1: a}", "needs '0'"},
    };
    for (const auto& [step, complaint] : cases)
        EXPECT_THAT([&] { Talk(fmt::format("talk:\n  - {}", step)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));

    // Here a format with an unclosed brace doesn't throw. It comes back whole, so even the valid
    // {0} stays unfilled.
    EXPECT_EQ(UVS::LocalizedFormatString("", "{0} and {3", {1}).Value(), "{0} and {3");
}

TEST_F(Units, TheEverydayTalkGreetsOffersAndFollowsTheChoice) {
    struct Selector : Provided<IDialogueOptionSelector> {
        void GetEligibleOptions(IConversation&, ActorId, std::vector<ConversationOption>& output) override {
            output = options;
        }
        void GetEligbleBlurbs(IConversation&, ActorId, std::vector<Blurb>& output) override {
            output = {{ConstString("Hello")}};
        }
        void GetEligibleOverrideConversations(IConversation&, ActorId,
                                              std::vector<OverrideConversation>& output) override {
            output = overrides;
        }

        std::vector<ConversationOption> options;
        std::vector<OverrideConversation> overrides;
    } selector;

    const auto topics = LoadYaml<ScriptGraph>("!ConversationScript {bread: {SpeakString: Rye}}");
    const auto play = [&](int choice) {
        Talk("talk: [{EnterSubConversation: conversations/Talk, Event Name: talk}, $Note('after')]");
        Step(10);
        // Without options, or when an override speaks, the talk is already over here and there is
        // nothing to choose.
        if (tracker->IsInConversation(pia->Id()))
            Choose(choice);
        return Shown();
    };

    EXPECT_EQ(play(0), "[12] Hello | after");

    selector.options = {{ConstString("Bread"), topics, "bread"}};
    EXPECT_EQ(play(0), "[12] Hello | ? Bread | after");

    selector.options.push_back({.content = ConstString("Bye"), .isEnd = true});
    // Choice 0 enters the option's script at its bread event and speaks Rye; choice 1 is an end
    // option and returns straight to the caller.
    EXPECT_EQ(play(0), "[12] Hello | ? Bread Bye | [12] Rye | after");
    EXPECT_EQ(play(1), "[12] Hello | ? Bread Bye | after");

    // An override replaces the whole talk: neither the greeting nor the options still held by the
    // selector appear.
    selector.overrides = {{topics, "bread"}};
    EXPECT_EQ(play(0), "[12] Rye | after");
    EXPECT_EQ(Scenes::FindObject("SubConversation", Inactive::Include), nullptr);
}

// Three entries, one of them null, yield a single Mine, spoken by actor 1. The change of speaker
// holds just for the Start branch, so the next line belongs to actor 12 again.
TEST_F(Units, OthersHaveTheFloorForOneBranchOnly) {
    Talk(R"(
talk:
  - ForEachActor: [people/Actors/Corvin, ~, people/Actors/Player]
    actor: guest
    body: {BeginDialogue: $guest, Conversant: $guest, Start: {SpeakString: Mine}}
  - SpeakString: Hers
)");
    Step(10);
    EXPECT_EQ(Shown(), "[1] Mine | [12] Hers");
}

TEST_F(Units, ChecksCompareExactly) {
    struct Quests : Provided<IQuestTracker, DefaultQuestTracker> {
        QuestState GetQuestState(QuestId) const override { return QuestState(2); }
    } quests;
    struct Fame : Provided<IFameTracker, DefaultFameTracker> {
        float GetCurrentLevelOfFame(ActorId) override { return 0.5f; }
    } fame;
    Assets::Add("Errand", std::make_shared<QuestIdDefinition>());
    Assets::AddYaml(
        "states",
        "--- !QuestStateConfig {assetName: Past, id: 1}\n--- !QuestStateConfig {assetName: Now, id: 2}");

    // Each pair is a check and the branch it must take. Fame is 0.5, so a threshold of 0.4 passes
    // and 0.5 doesn't: the comparison is strict. The quest is in state 2, so the inverted first
    // case of the switch fails and case 1 is taken. A platform may be listed twice, and one that
    // isn't listed leads to Default.
    const std::pair<const char*, const char*> cases[] = {
        {"CheckActorFame: 0.4", "true"},
        {"CheckActorFame: 0.5", "false"},
        {"CheckQuestState: Errand, state 0: states/Past", "false"},
        {"CheckQuestState: Errand, stateCount: 2, state 1: states/Now", "true"},
        {"CheckTimePhase: ~", "false"},
        {"SwitchQuestState: [{quest: Errand, state: states/Now, invert: true}, {quest: Errand, state: "
         "states/Now}]",
         "1"},
        {"Platform: [Standalone, Mobile, Mobile]", "Mobile"},
        {"Platform: [Standalone, Switch]", "Default"},
    };
    for (const auto& [step, branch] : cases) {
        // Only the expected branch is connected, so a wrong turn leaves no note. There is no Step,
        // as the checks finish within Talk.
        Talk(fmt::format("talk: {{{}, {}: $Note('taken')}}", step, branch));
        EXPECT_EQ(Shown(), "taken") << step;
    }
}

/// Holds one kind of item, up to a limit.
struct Basket final : IMonitoredInventory {
    int StackCount() const override { return 1; }
    ItemStack Item(int) const override { return {ItemId(9), held}; }
    bool IsFull() const override { return held >= room; }
    int RoomFor(ItemId) const override { return room - held; }
    // Give returns what did not fit, whereas Take returns what was removed; confusing them would
    // create or lose items. With 0 held and room for 1, giving 5 keeps 1 and returns 4.
    ItemStack Give(ItemStack stack) override {
        const int fits = std::min(stack.count, room - held);
        held += fits;
        return {stack.reference, stack.count - fits};
    }
    ItemStack Take(ItemStack stack) override {
        const int taken = std::min(stack.count, held);
        held -= taken;
        return {stack.reference, taken};
    }
    void Clear() override { held = 0; }
    InventoryIterator GetIterator() const override { return {}; }
    void AddListener(IInventoryChangeListerner&) override {}
    void RemoveListener(IInventoryChangeListerner&) override {}

    int held = 0;
    int room = 99;
};

TEST_F(Units, ATransferLosesNothingAndReportsWhatArrived) {
    struct Baskets : Provided<IInventoryDictionary, DefaultInventoryDictionary> {
        using DefaultInventoryDictionary::Find;
        // Without the using declaration above, this override would hide the base's other overloads
        // of Find.
        IMonitoredInventory* Find(ActorId actor) override { return actor == ActorId(1) ? &giver : &receiver; }

        Basket giver;
        Basket receiver;
    } baskets;

    // The amount moved is the least of the count of 5, the giver's stock and the receiver's room;
    // each limit decides at least one case.
    const struct {
        int held, room, arrives;
    } cases[] = {{9, 9, 5}, {2, 9, 2}, {9, 1, 1}, {9, 0, 0}};
    for (const auto& c : cases) {
        baskets.giver.held = c.held;
        baskets.receiver.held = 0;
        baskets.receiver.room = c.room;
        Talk(R"(
talk:
  ActorTransferItemId: $none
  from: $Conversation.Speaker
  to: $Conversation.Conversant
  count: 5
  countTransferred: moved
  finish: $Note(moved)
)");
        Step(3);
        EXPECT_EQ(Shown(), std::to_string(c.arrives));
        EXPECT_EQ(baskets.receiver.held, c.arrives);
        EXPECT_EQ(baskets.giver.held, c.held - c.arrives);
    }
}

TEST_F(Units, APaintingThatCannotBeJudgedFailsAfterAWhileAndPricesRoundUp) {
    struct Evaluator : Provided<IArtEvaluator, DefaultArtEvaluator> {
        ArtEvaluationResult Evaluate(ActorId, ItemId) override { return {true, true, 1.0f, 12.01f}; }
        QuestArtEvaluationResult Evaluate(QuestId, ItemId) override {
            ++attempts;
            return {};
        }

        int attempts = 0;
    } evaluator;
    Assets::Add("Errand", std::make_shared<QuestIdDefinition>());

    Talk("talk: {EvaluatePainting: Errand, painting: $none, failure: $Note('no')}");
    StepSeconds(4);
    EXPECT_EQ(Shown(), "no");
    // The empty result makes the step ask again. Sixteen tries come before the failure branch, and
    // the error is logged once for all of them.
    EXPECT_EQ(evaluator.attempts, 16);
    EXPECT_EQ(log.Take(LogLevel::Error, "Evaluation Error"), 1);

    // The price of 12.01 becomes 13; rounding to the nearest would give 12.
    EXPECT_EQ(UVS::ArtEvaluation::Evaluate(pia->Id(), ItemId(1)).askPrice, 13);
}

TEST_F(Units, ManagingToolsStopsItsFlowWithAnError) {
    Talk("talk: [{ManageActorTools: ~, Complete: $Note('managed')}, $Note('after')]");
    Step(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(log.Take(LogLevel::Error, "has no behaviour"), 1);
}

TEST_F(Units, ARefusedSaleIsNoSuccess) {
    const auto reply = std::make_shared<MessageReply<BuyItemReplyData>>();
    const UVS::BuyItemReplyWaitable sale(reply);

    // The waitable shares the reply and reads its data when asked, so a second Finish changes the
    // answer of the same sale. Being finished alone isn't success.
    reply->Finish({.wasSuccessful = false});
    EXPECT_FALSE(sale.WasSuccessful());
    reply->Finish({.wasSuccessful = true});
    EXPECT_TRUE(sale.WasSuccessful());
}

} // namespace
} // namespace Marovane::Conversations
