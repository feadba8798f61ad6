#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/conversation/achievements/AchievementTables.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"

namespace Marovane::Conversations {
class StartConversationConfig;
}

namespace Marovane::Presentation {

/// Lets its actor buy all that a display holds.
///
/// The money changes hands at once, and the painting some seconds later, when the buyer reaches for it. In
/// between the sale is unsettled and nothing is saved. It always settles: either the painting moves, from
/// the display or from the player's bag, or the money goes back.
///
/// A cancelled sale answers that it failed even when the painting has moved, so its sender must undo nothing.
class BuyItemResolvingBehaviour final : public MessageResolvingBehaviour<BuyItemMessage> {
public:
    Ref<ItemEntryBase> moneyItem;
    Ref<ItemEntryBase> paintingsSoldToken; ///< The seller gets one for each sale.
    Ref<ActorDefinition> mainCharacter;
    Ref<Conversations::StartConversationConfig> conversationConfig;

    Faction faction = Faction::None;
    Ref<AchievementActorEntry> sellActorTrigger;
    Ref<AchievementFactionEntry> sellFactionTrigger;
    Ref<AchievementEntry> sellTrigger;

    static void Describe(TypeBuilder<BuyItemResolvingBehaviour>& type);

    WaitablePtr<Reply> Resolve(const BuyItemMessage& message) override;

private:
    struct Sale;
    using SalePtr = std::shared_ptr<Sale>;

    void OnCreate() override;
    void OnDisable() override;

    Routine Run(SalePtr sale);
    void Pay(Sale& sale);
    void ReachForPainting(const Sale& sale);
    Routine AwaitTake();
    void TriggerAchievements() const;

    /// Moves what is left of the goods, or else refunds.
    void Settle(Sale& sale);
    int TakeGoods(const Sale& sale, ItemStack stack) const;
    void TakeBack(const Sale& sale, const Ref<ItemEntryBase>& item, int count) const;
    void Finish(const SalePtr& sale);

    Handle<IActor> actor;
    std::vector<SalePtr> sales;
};

} // namespace Marovane::Presentation
