#include "game/screens/gallery/FeedScreens.h"

#include "engine/base/Global.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/instantiation/CachableAssets.h"

#include <algorithm>

namespace Marovane::UI {

namespace {

struct LatestFeed {
    Handle<PaintingBidUI> screen;
};

/// The sorting order of a feed's cards while a `FeedFold` lifts them over its screen.
struct FeedLift {
    std::optional<int> cardsOrder;
};

/// A card stands just over the feed that holds it, or over the screen that has folded the feed.
void PlaceInOrder(Canvas& card, const Canvas& feed) {
    card.sortingOrder = Global<FeedLift>().cardsOrder.value_or(feed.sortingOrder + 1);
}

void PlaceCardsInOrder() {
    PaintingBidUI* feed = PaintingBidUI::Instance();
    if (!feed || !feed->HasCanvas())
        return;
    GameObject& root = feed->GetCanvas().Owner();
    const Canvas* feedCanvas = root.GetComponent<Canvas>();
    if (!feedCanvas)
        return;
    // The cards are the canvases straight inside the feed's; those inside a card keep their own order.
    for (Canvas* card : root.GetComponentsInChildren<Canvas>(Inactive::Include)) {
        const GameObject* parent = card->Owner().Parent();
        if (card != feedCanvas && parent && Canvas::Of(*parent) == feedCanvas)
            PlaceInOrder(*card, *feedCanvas);
    }
}

void Attach(GameObject& card, Transform* parent) {
    card.SetParent(parent ? &parent->Owner() : nullptr, Keep::Local);
    if (Canvas* own = card.GetComponent<Canvas>(); own && parent) {
        if (const Canvas* feed = Canvas::Of(parent->Owner()))
            PlaceInOrder(*own, *feed);
    }

    // While it had no parent it was a screen of its own, with the window's size of that moment.
    auto& rectangle = card.RequireComponent<RectTransform>();
    rectangle.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rectangle.SetSizeDelta(Vec2(0.0f));
    rectangle.SetAnchoredPosition(Vec2(0.0f));
    rectangle.SetLocalScale(Vec3(1.0f));
    rectangle.SetLocalRotation(noRotation);
}

struct FeedHolds {
    int count = 0;
};

} // namespace

PaintingBidUI::PaintingBidUI() : InstantiatableUI(CachableAssets::PaintingBidCanvas, {.isAnchored = true}) {
    Global<LatestFeed>().screen = this;
}

PaintingBidUI* PaintingBidUI::Instance() {
    return Global<LatestFeed>().screen.Get();
}

FeedFold::FeedFold(const GameObject& screen) {
    if (PaintingBidUI* feed = PaintingBidUI::Instance())
        wasFolded = std::exchange(feed->Data().isMinimizedMode, true);

    // The feed itself stays under the screen, its button seen through the veil; only a card unfolded by the player
    // comes up over it.
    std::optional<int>& cardsOrder = Global<FeedLift>().cardsOrder;
    wasCardsOrder = cardsOrder;
    if (const Canvas* over = Canvas::Of(screen))
        cardsOrder = std::max(cardsOrder.value_or(over->sortingOrder + 1), over->sortingOrder + 1);
    PlaceCardsInOrder();
}

FeedFold::~FeedFold() {
    if (PaintingBidUI* feed = PaintingBidUI::Instance(); feed && wasFolded)
        feed->Data().isMinimizedMode = *wasFolded;
    Global<FeedLift>().cardsOrder = wasCardsOrder;
    PlaceCardsInOrder();
}

FeedHold::FeedHold() {
    ++Global<FeedHolds>().count;
}

FeedHold::~FeedHold() {
    --Global<FeedHolds>().count;
}

bool FeedHold::IsAny() {
    return Global<FeedHolds>().count > 0;
}

void BidUI::Show() {
    // Never true for a moment: a card that waits its turn is switched on while it should not be seen, and its
    // template would already start fading in as a screen of its own.
    CancelHide();
    ShowAtOnce();
}

void BidUI::SetParent(Transform* parent) {
    if (HasCanvas())
        Attach(GetCanvas().Owner(), parent);
}

void CommentUI::SetParent(Transform* parent) {
    if (HasCanvas())
        Attach(GetCanvas().Owner(), parent);
}

} // namespace Marovane::UI
