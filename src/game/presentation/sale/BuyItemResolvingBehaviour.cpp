/*
 * Carries a sale from the agreed price to the handed-over goods, with its state in a shared Sale
 * record. Resolve notes the goods and starts Run, which pays, waits out the paying time, has the
 * buyer reach, waits for the take and settles. From Pay to the end of Settle the record's
 * unsettled member is filled, which marks money that has moved ahead of the goods. Apart from a
 * scene unload, a sale ends in Finish, which sends the reply; OnDisable closes whatever is still
 * in sales.
 */
#include "game/presentation/sale/BuyItemResolvingBehaviour.h"

#include "engine/scene/Scenes.h"
#include "game/actors/motion/ActorMotorExt.h"
#include "game/contracts/gallery/UnsettledSale.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/conversation/running/ManualConversation.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"
#include "game/dialogue/prompts/PleaseRateSequence.h"
#include "game/items/actors/ActorInventory.h"
#include "game/presentation/sale/BidAnimationController.h"

namespace Marovane::Presentation {

namespace {

namespace ActorInventory = Items::ActorInventory;

constexpr float LongestWaitForTake = 15.0f;
constexpr float SecondsToAdmire = 1.0f;

float SecondsToPay(int amount) {
    // A hundredth of a second per unit on top of 2 seconds, up to 4: an amount of 100 takes 3
    // seconds, and 200 or more takes 4.
    return Clamp(static_cast<float>(amount) * 0.01f + 2.0f, 0.0f, 4.0f);
}

/// Keeps the game from being saved while it lives.
struct SaveHold {
    UnsettledSale unsettled;
    AutosaveHold autosaves;
};

struct TakeListener : Trackable {
    bool isTaken = false;

    void OnTake() { isTaken = true; }
};

} // namespace

struct BuyItemResolvingBehaviour::Sale {
    BuyItemMessage message;
    MessageReplyPtr<Reply> reply;
    std::vector<ItemStack> goods; ///< What the display held when the price was agreed.
    std::shared_ptr<IConversation> conversation;
    RoutineHandle routine;
    std::optional<SaveHold> unsettled;
    bool hasGoodsMoved = false;
};

void BuyItemResolvingBehaviour::Describe(TypeBuilder<BuyItemResolvingBehaviour>& type) {
    using Self = BuyItemResolvingBehaviour;
    type.Field("moneyItem", &Self::moneyItem);
    type.Field("paintingsSoldToken", &Self::paintingsSoldToken);
    type.Field("mainCharacter", &Self::mainCharacter);
    type.Field("conversationConfig", &Self::conversationConfig).Required();
    type.Field("faction", &Self::faction);
    type.Field("sellActorTrigger", &Self::sellActorTrigger);
    type.Field("sellFactionTrigger", &Self::sellFactionTrigger);
    type.Field("sellTrigger", &Self::sellTrigger);
}

void BuyItemResolvingBehaviour::OnCreate() {
    actor = Owner().GetComponentInParent<IActor>();
}

void BuyItemResolvingBehaviour::OnDisable() {
    // The inventories go with the scene, and the last save is whole.
    const bool isUnloading = Scenes::IsUnloading();

    // The list is emptied first because Finish erases from sales, which must not happen to the
    // list being walked.
    for (const SalePtr& sale : std::exchange(sales, {})) {
        sale->routine.Stop();
        if (isUnloading) {
            sale->unsettled.reset();
            continue;
        }

        // Only a sale that has paid and not settled is settled here; one in its last second of
        // admiring just gets its reply.
        if (sale->unsettled)
            Settle(*sale);
        Finish(sale);
    }
}

WaitablePtr<BuyItemReplyData> BuyItemResolvingBehaviour::Resolve(const BuyItemMessage& message) {
    const auto sale = std::make_shared<Sale>();
    sale->message = message;
    sale->reply = std::make_shared<MessageReply<Reply>>(MessageReplyCancelMode::Manual);

    // A missing target or container, a disabled component or an empty display all leave goods
    // empty, and the sale then fails through Finish without any money moving.
    if (!message.target)
        Log::Error("Target is null");
    else if (message.container && IsActiveAndEnabled())
        sale->goods = ActorInventory::IterateItems(*message.container).ToArray();

    if (!sale->goods.empty()) {
        Log::Info("Buy Item Run() started");
        sale->conversation = conversationConfig->StartConversation(*actor, message.container.Get());
    }

    if (sale->conversation) {
        // Listed before the routine starts, so that Finish finds it to erase even if Run were to
        // end at once.
        sales.push_back(sale);
        sale->routine = StartCoroutine(Run(sale));
    } else {
        Finish(sale);
    }
    return sale->reply;
}

Routine BuyItemResolvingBehaviour::Run(SalePtr sale) {
    Pay(*sale);
    for (const auto paying = Stopwatch::Create(); paying.Elapsed() <= SecondsToPay(sale->message.amount);)
        co_await NextFrame{};

    // A cancel is looked at only after the full paying time, and the goods may still change hands
    // here.
    if (sale->reply->IsCancelled()) {
        Settle(*sale);
        Log::Info("BuyItem Finish");
        co_return Finish(sale);
    }

    // The sale counts once the buyer reaches for the painting, however the take then ends.
    ReachForPainting(*sale);
    TriggerAchievements();
    co_await AwaitTake();

    if (sale->reply->IsCancelled()) {
        // No goods have moved yet, so the money alone goes back; the token and the achievements
        // stay, as the sale has already counted.
        TakeBack(*sale, moneyItem, sale->message.amount);
        sale->unsettled.reset();
        co_return Finish(sale);
    }

    Settle(*sale);
    if (sale->hasGoodsMoved) {
        Dialogue::PleaseRateSequence::Run();
        co_await WaitSeconds{SecondsToAdmire};
    }
    Finish(sale);
}

void BuyItemResolvingBehaviour::Pay(Sale& sale) {
    sale.unsettled.emplace();

    if (auto* bidController = Owner().GetComponent<BidAnimationController>()) {
        bidController->TurnToPlayer();
        // One coin per ten of the amount and one more: 55 gives 6, and even 0 gives 1.
        bidController->PlayBidAccepted(sale.message.amount / 10 + 1);
    }

    if (moneyItem)
        ActorInventory::GiveItems(*sale.message.target, moneyItem->Reference(), sale.message.amount);
    if (paintingsSoldToken)
        ActorInventory::GiveItems(*sale.message.target, paintingsSoldToken->Reference(), 1);
}

void BuyItemResolvingBehaviour::ReachForPainting(const Sale& sale) {
    if (sale.message.target)
        Actors::ActorMotorExt::FacePosition(*actor->GetModules().motor, sale.message.target->Position());
    if (auto* bidController = Owner().GetComponent<BidAnimationController>())
        bidController->TakePainting();
}

void BuyItemResolvingBehaviour::TriggerAchievements() const {
    if (sellActorTrigger)
        sellActorTrigger->Trigger(actor->Id());
    if (sellFactionTrigger && faction != Faction::None)
        sellFactionTrigger->Trigger(faction);
    if (sellTrigger)
        sellTrigger->Trigger();
}

// Ends on the take event, after 15 seconds, or at once without a receiver, and does not tell its
// caller which; Run goes on the same way in each case.
Routine BuyItemResolvingBehaviour::AwaitTake() {
    Log::Info("started take painting process, before setting the event from the eventReceiver");
    auto* eventReciever = Owner().GetComponentInChildren<BidAnimationEventReciever>();
    if (!eventReciever)
        co_return Log::Warning("event receiver is null");

    TakeListener listener;
    eventReciever->onTake.Add(&listener, &TakeListener::OnTake);
    for (const auto failSafe = Stopwatch::Create();
         !listener.isTaken && failSafe.Elapsed() < LongestWaitForTake;)
        co_await NextFrame{};
    Log::Info("passed the yield return to wait for animation event to grab painting");
}

void BuyItemResolvingBehaviour::Settle(Sale& sale) {
    IInventory* pockets = actor ? Inject::Get<IInventoryDictionary>()->Find(actor->Id()) : nullptr;
    for (const ItemStack stack : sale.goods) {
        const int taken = TakeGoods(sale, stack);
        sale.hasGoodsMoved = sale.hasGoodsMoved || taken > 0;
        if (pockets && taken > 0)
            pockets->Give({stack.reference, taken});
    }

    // One item moved is enough to keep the sale; money and token go back only when nothing could
    // be taken.
    if (!sale.hasGoodsMoved) {
        TakeBack(sale, moneyItem, sale.message.amount);
        TakeBack(sale, paintingsSoldToken, 1);
    }
    // Released last, so that no save falls between taking the goods and giving them, or halfway
    // through a refund.
    sale.unsettled.reset();
}

int BuyItemResolvingBehaviour::TakeGoods(const Sale& sale, ItemStack stack) const {
    const Handle<IActor>& display = sale.message.container;
    int taken = display ? ActorInventory::TakeItems(*display, stack.reference, stack.count) : 0;

    // Folding the table has put the painting back in the bag.
    IInventory* bag =
        mainCharacter ? Inject::Get<IInventoryDictionary>()->Find(mainCharacter->Id()) : nullptr;
    // The bag covers only the shortfall: for a stack of 3 with 1 on display it is asked for 2, and
    // if it gives 1 the result is 2.
    if (bag && taken < stack.count)
        taken += bag->Take({stack.reference, stack.count - taken}).count;
    return taken;
}

void BuyItemResolvingBehaviour::TakeBack(const Sale& sale, const Ref<ItemEntryBase>& item, int count) const {
    if (item && sale.message.target)
        ActorInventory::TakeItems(*sale.message.target, item->Reference(), count);
}

void BuyItemResolvingBehaviour::Finish(const SalePtr& sale) {
    // The caller must hold its own pointer, as the erase would disturb a reference into sales
    // itself.
    std::erase(sales, sale);
    if (sale->conversation)
        sale->conversation->Finish();
    // Sent last, so whoever waits for the reply finds the conversation already told to finish.
    sale->reply->Finish({actor, sale->hasGoodsMoved && !sale->reply->IsCancelled()});
}

} // namespace Marovane::Presentation
