#pragma once

#include "engine/graphics/Texture.h"
#include "game/contracts/items/ItemId.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/gallery/IGalleryFeedInstance.h"

#include <optional>

// The gallery feed, and the two kinds of card that appear in it. None of them decides anything.

namespace Marovane::UI {

struct PaintingBidObjectData : FlowObject {
    Trigger<FeedEntryPtr> FLOW_FIELD(enqueueFeedItem);
    bool FLOW_FIELD(isMinimizedMode); ///< New entries wait behind a small button.
    bool FLOW_FIELD(bidNotificationIsShowing);
    Event<> FLOW_FIELD(onShowBidComment);

    // Of the entry that last became primary.
    Ref<Texture> FLOW_FIELD(portrait);
    ItemId FLOW_FIELD(paintingItemId);
};

class PaintingBidCanvas final : public InstantiatableCanvas<PaintingBidObjectData> {};

class PaintingBidUI final : public InstantiatableUI<PaintingBidCanvas> {
public:
    PaintingBidUI();

    /// The one that was made last, while it lives.
    static PaintingBidUI* Instance();
};

/// While one is held, the feed's bids wait folded behind its small button, as they do while the player paints, so
/// that a card that comes in does not stand over a screen opened in the town. A card that the player unfolds there
/// stands over that screen, whose veil lets the tap on the button through. The feed is left as it was once the hold
/// goes.
class FeedFold {
public:
    /// For the screen on `screen`'s canvas, or above it.
    explicit FeedFold(const GameObject& screen);
    ~FeedFold();
    FeedFold(const FeedFold&) = delete;
    FeedFold& operator=(const FeedFold&) = delete;

private:
    std::optional<bool> wasFolded;    ///< None when there was no feed.
    std::optional<int> wasCardsOrder; ///< Of the holds before this one.
};

/// While one is held, as the pause menu does, no card's clock runs: the player cannot see to a card under the
/// pause, so a bid waits there for them rather than running out. Holds nest.
class FeedHold {
public:
    FeedHold();
    ~FeedHold();
    FeedHold(const FeedHold&) = delete;
    FeedHold& operator=(const FeedHold&) = delete;

    static bool IsAny();
};

/// What a bid and a comment have in common.
struct FeedCardData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(isStowed); ///< Another window has the floor, and the card's clock stands still.
    bool FLOW_FIELD(isHeld); ///< Under a `FeedHold`: its clock stands still, and its answers take no hotkey.
    bool FLOW_FIELD(isMinimized);
    bool FLOW_FIELD(isPortraitMode);
    bool FLOW_FIELD(acceptHotkeyInput);
    ItemId FLOW_FIELD(paintingItemId);
};

struct BidObjectData : FeedCardData {
    Ref<Texture> FLOW_FIELD(portrait);
    Stringable FLOW_FIELD(bidderName);
    Stringable FLOW_FIELD(bidderComment);
    int FLOW_FIELD(bidAmount);
    bool FLOW_FIELD(showProgressBar);
    float FLOW_FIELD(timerProgress); ///< The share of the time that has passed. It ends just above 1.
    Trigger<> FLOW_FIELD(timerSnap);
    Event<> FLOW_FIELD(onAccept);
    Event<> FLOW_FIELD(onReject);
};

class BidCanvas final : public InstantiatableCanvas<BidObjectData> {};

class BidUI final : public InstantiatableUI<BidCanvas> {
public:
    explicit BidUI(const BidCanvas& original) : InstantiatableUI(original, {.hiding = Hiding::Delayed}) {}

    /// Stops a pending hide, and leaves `isShowing` to the owner.
    void Show() override;
    void SetParent(Transform* parent) override;
};

struct CommentObjectData : FeedCardData {
    Ref<Texture> FLOW_FIELD(authorPortrait);
    Stringable FLOW_FIELD(authorName);
    Stringable FLOW_FIELD(authorComment);
    Event<> FLOW_FIELD(onClose);
};

class CommentCanvas final : public InstantiatableCanvas<CommentObjectData> {};

class CommentUI final : public InstantiatableUI<CommentCanvas> {
public:
    explicit CommentUI(const CommentCanvas& original) : InstantiatableUI(original) {}

    void SetParent(Transform* parent) override;
};

} // namespace Marovane::UI
