#include "game/screens/gallery/FeedScreens.h"

#include "engine/base/Global.h"
#include "engine/ui/RectTransform.h"
#include "game/core/instantiation/CachableAssets.h"

namespace Marovane::UI {

namespace {

struct LatestFeed {
    Handle<PaintingBidUI> screen;
};

void Attach(GameObject& card, Transform* parent) {
    card.SetParent(parent ? &parent->Owner() : nullptr, Keep::Local);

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

FeedFold::FeedFold() {
    if (PaintingBidUI* feed = PaintingBidUI::Instance())
        wasFolded = std::exchange(feed->Data().isMinimizedMode, true);
}

FeedFold::~FeedFold() {
    if (PaintingBidUI* feed = PaintingBidUI::Instance(); feed && wasFolded)
        feed->Data().isMinimizedMode = *wasFolded;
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
