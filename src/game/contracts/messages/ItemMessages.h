#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/PopupObjectId.h"
#include "game/contracts/items/ItemStack.h"

namespace Marovane {

struct PickupItemReplyData {
    Handle<IActor> responder;
};

struct PickupItemMessage {
    using Reply = PickupItemReplyData;

    PopupObjectId objectToPickup;
};

struct PlaceItemReplyData {
    Handle<IActor> responder;
};

struct PlaceItemMessage {
    using Reply = PlaceItemReplyData;

    PopupObjectId objectToPlace;
};

struct BuyItemReplyData {
    Handle<IActor> responder;
    bool wasSuccessful = false;
};

/// Sent to the buyer. A cancel only asks: the sale then finishes as not successful.
struct BuyItemMessage {
    using Reply = BuyItemReplyData;

    Handle<IActor> container; ///< Whose inventory holds the item.
    ItemId item;
    Handle<IActor> target; ///< Who is paid.
    int amount = 0;        ///< The price.
};

struct GainItemsReplyData {
    Handle<IActor> responder;
};

/// Show off a gain. It cannot be cancelled.
struct GainItemsMessage {
    using Reply = GainItemsReplyData;

    ItemStack itemsToGain;
    bool fancyFlair = false;
    bool shopFlair = false;
};

} // namespace Marovane
