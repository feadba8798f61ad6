/*
 * Plays whole sales on a stage and checks who ends up with the item, what the seller has earned
 * and whether anything stays open. A test sends a buyer the purchase message, lets stage time run
 * to a chosen moment and may disturb the sale there. Most then hand the reply to one helper, which
 * waits for the end and folds the result into a string such as "Pia 150 sold". Tests that act at a
 * given second depend on how long the buyer takes to pay and to reach.
 */
#include "engine/scene/Scenes.h"
#include "framework/platform/achievements/Achievement.h"
#include "framework/platform/achievements/AchievementModules.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/conversation/IDialogueStyles.h"
#include "game/contracts/gallery/UnsettledSale.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/items/actors/ActorInventory.h"
#include "support/ActorStage.h"

namespace Marovane::Presentation {
namespace {

using namespace Items::ActorInventory;
using SaleReply = WaitablePtr<BuyItemReplyData>;

// Takes the place of both the auto-saver and the dialogue styles. The counter goes up and down
// with each push and pop, so 0 at the end means that every blocker was released.
class Clerk final : public InjectObject, public DefaultAutoSaver, public IDialogueStyles {
public:
    Clerk() : InjectObject(true) {
        DefineAs<IAutoSaver>(this);
        DefineAs<IDialogueStyles>(this);
    }

    void PushBlocker() override { ++blockers; }
    void PopBlocker() override { --blockers; }
    std::shared_ptr<IDialogueStyle> GetStyle(DialogueStyleId) override {
        return std::make_shared<NoWindows>();
    }

    int blockers = 0;

private:
    struct NoWindows final : IDialogueStyle {
        DialogueStyleId Id() const override { return {}; }
        std::shared_ptr<IDialogueInstance> Take(ActorId) override {
            // A sale that tried to open a dialogue would run into this throw instead of passing
            // quietly.
            throw std::logic_error("A sale says nothing");
        }
    };
};

/// Tobbin stands in for the display, and a rosette for the painting.
class Sale : public Actors::ActorStage {
protected:
    static constexpr int price = 150;

    Sale() {
        SpawnYaml("{template: conversations/Providers, components: [!MonoInventoryDictionary "
                  "{inventoryCollection: items/ActorInventories}]}");
        player = &Place("Player", {-2, 0, -5});
        display = &Place("townspeople/Tobbin", {0, 0, -5});
        pia = &Place("townspeople/Pia", {2, 0, -5});
        corvin = &Place("townspeople/Corvin", {2, 0, -7});
        // The first element fixes the pair type that the braced ones convert to. These names are
        // what Outcome prints as holders.
        for (const auto& [actor, name] :
             {std::pair(player, "Player"), {display, "Tobbin"}, {pia, "Pia"}, {corvin, "Corvin"}})
            actor->Owner().SetName(name);
        BeginCareer();

        // Asks for more than the player is expected to carry, so that the purse is empty and any
        // money seen later comes from a sale.
        TakeItems(*player, Item("Money"), 1000);
        GiveItems(*display, Item("Rosette"), 1);
    }

    static ItemId Item(const std::string& name) {
        return Assets::Load<ItemEntryBase>("items/Tokens/" + name)->Reference();
    }

    // The message goes to the buyer, who acts on it; the display and the player are only named in
    // it.
    SaleReply Buy(IActor& buyer) { return buyer.SendMessage(BuyItemMessage{display, {}, player, price}); }
    // The inner call runs first and its count is what the player is given, so an empty display
    // hands over nothing.
    void Fold() { GiveItems(*player, Item("Rosette"), TakeItems(*display, Item("Rosette"), 1)); }

    /// Who has the painting and what the player has earned, once nothing is left open.
    std::string Outcome(const SaleReply& reply) {
        // Steps the stage until the reply is done, with a limit so that a stuck sale fails here
        // rather than hanging.
        EXPECT_TRUE(StepUntil([&] { return reply->IsDone(); }, 6 * 60)) << "the buyer's clip never took it";
        EXPECT_FALSE(UnsettledSale::IsAny());
        EXPECT_EQ(clerk.blockers, 0);
        EXPECT_FALSE(Inject::Get<IActorConversationTracker>()->IsInConversation(display->Id()));

        std::string holders;
        for (const auto& actor : {player, display, pia, corvin}) {
            // Adds a name once per rosette held, so a duplicated one would read "TobbinPia" and a
            // lost one would leave the name out.
            for (int i = 0; i < CountItems(*actor, Item("Rosette")); ++i)
                holders += actor->Owner().Name();
        }
        return fmt::format("{} {} {}", holders, CountItems(*player, Item("Money")),
                           reply->Resolve().wasSuccessful ? "sold" : "failed");
    }

    Clerk clerk;
    Handle<Actors::ActorEntity> player;
    Handle<Actors::ActorEntity> display;
    Handle<Actors::ActorEntity> pia;
    Handle<Actors::ActorEntity> corvin;
};

TEST_F(Sale, TheMoneyComesFirstAndNothingIsSavedUntilThePaintingHasGone) {
    const SaleReply reply = Buy(*pia);
    // By now the money has arrived but the rosette has not moved, which is the gap in which saving
    // must stay blocked.
    StepSeconds(3.4);
    EXPECT_EQ(CountItems(*player, Item("Money")), price);
    EXPECT_EQ(CountItems(*display, Item("Rosette")), 1);
    EXPECT_TRUE(UnsettledSale::IsAny());
    EXPECT_EQ(clerk.blockers, 1);

    EXPECT_EQ(Outcome(reply), "Pia 150 sold");
    EXPECT_EQ(CountItems(*player, Item("Sold")), 1);
}

TEST_F(Sale, AnEmptyDisplaySellsNothing) {
    Fold();
    EXPECT_EQ(Outcome(Buy(*pia)), "Player 0 failed");
}

TEST_F(Sale, APaintingThatIsSwappedOutIsStillTheOneSold) {
    const SaleReply reply = Buy(*pia);
    // The rosette moves to the player after the sale has begun. It must still reach Pia, and the
    // key put in its place must stay.
    Fold();
    GiveItems(*display, Item("Key"), 1);

    EXPECT_EQ(Outcome(reply), "Pia 150 sold");
    EXPECT_EQ(CountItems(*display, Item("Key")), 1);
}

TEST_F(Sale, OfTwoBuyersAtOnceOneGetsItsMoneyBack) {
    const SaleReply first = Buy(*pia);
    Step(30);
    const SaleReply second = Buy(*corvin);
    ASSERT_TRUE(StepUntil([&] { return first->IsDone(); }));

    // Had both payments been kept, this would read 300. The last word describes only the second
    // reply.
    EXPECT_EQ(Outcome(second), "Pia 150 failed");
    EXPECT_EQ(CountItems(*player, Item("Sold")), 1);
}

TEST_F(Sale, ACancelWhilePayingCompletesIt) {
    const SaleReply reply = Buy(*pia);
    reply->Cancel();
    // The trade goes through, yet the reply reports failure: "failed" here speaks of the cancelled
    // reply, not of the goods.
    EXPECT_EQ(Outcome(reply), "Pia 150 failed");
}

TEST_F(Sale, ACancelWhileTakingRefundsIt) {
    const SaleReply reply = Buy(*pia);
    // Later than the 3.4 seconds at which the first test sees the money paid, so the cancel has
    // something to refund.
    StepSeconds(3.7);
    reply->Cancel();
    EXPECT_EQ(Outcome(reply), "Tobbin 0 failed");
}

// Counting follows the reach, not the result: the refunded sale counts as 1, while the one
// cancelled before the reach counts as 0 although it brings in 150.
TEST_F(Sale, ItCountsOnceTheBuyerReachesForThePainting) {
    Build(Platform::DebugLogAchievementModule());
    const struct {
        const char* name;
        float cancelAfter; ///< Seconds; never when negative.
        const char* outcome;
        int sales; ///< Counted in all, and among the baker's circle.
    } cases[] = {
        {"a sale that settles", -1.0f, "Pia 150 sold", 1},
        {"a cancel while taking", 3.7f, "Tobbin 0 failed", 1},
        {"a cancel while paying, before the reach", 0.0f, "Pia 150 failed", 0},
    };
    const auto count = [](const char* key) { return Achievement::GetStatInt(key).ValueOrDefault(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one stage, so each starts by restoring it. After the first, Pia has the
        // rosette and the player 150; after the second, the display still has its own and needs no
        // new one.
        if (CountItems(*display, Item("Rosette")) == 0)
            GiveItems(*display, Item("Rosette"), 1);
        for (const auto& actor : {player, pia})
            TakeItems(*actor, Item("Rosette"), 1);
        TakeItems(*player, Item("Money"), 1000);
        // The counts carry over from case to case, so only the difference is compared.
        const int before = count("stat_sales");
        const int circleBefore = count("stat_sales_painters");

        const SaleReply reply = Buy(*pia);
        if (c.cancelAfter >= 0.0f) {
            StepSeconds(c.cancelAfter);
            reply->Cancel();
        }
        EXPECT_EQ(Outcome(reply), c.outcome);
        EXPECT_EQ(count("stat_sales") - before, c.sales);
        EXPECT_EQ(count("stat_sales_painters") - circleBefore, c.sales);
    }
}

TEST_F(Sale, ABuyerWhoIsSentAwaySettlesAtOnce) {
    const SaleReply reply = Buy(*pia);
    pia->Owner().SetActive(false);

    // Nothing is stepped in between: deactivating the buyer must itself finish the reply.
    EXPECT_TRUE(reply->IsDone());
    // Only the holder and the money are fixed here; either final word is accepted.
    EXPECT_THAT(Outcome(reply), testing::StartsWith("Pia 150"));
}

TEST_F(Sale, UnloadingTheSceneLetsSavingGoOn) {
    Buy(*pia);
    Scenes::Load("Empty");

    // Checked directly, because Outcome would need the reply and the actors of the scene that was
    // just left.
    EXPECT_FALSE(UnsettledSale::IsAny());
    EXPECT_EQ(clerk.blockers, 0);
}

} // namespace
} // namespace Marovane::Presentation
