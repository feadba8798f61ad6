#pragma once

#include "game/contracts/conversation/IDialogueInstance.h"
#include "game/core/timing/Stopwatch.h"
#include "game/screens/gallery/FeedScreens.h"

// An entry is both its caller's wait and the feed's notice, and either may hold it after the other has let go.

namespace Marovane::Dialogue {

/// What bids and comments share: a card whose clock runs only while the player can see to it.
class FeedEntry : public UI::IGalleryFeedInstance,
                  public virtual Trackable,
                  public std::enable_shared_from_this<FeedEntry> {
public:
    bool IsExpired() const final { return isExpired; }
    bool IsInFeed() const { return isInFeed; }

    void Instantiate(Transform& parent) override;
    void Destroy() final;
    void SetIsPrimary(bool isPrimary) final;
    void SetIsExpanded(bool isExpanded) final;
    void IsPortraitMode(bool portraitMode) final;

protected:
    FeedEntry(UI::ScreenController& screen, UI::FeedCardData& card, UI::PaintingBidUI& feedUi,
              Ref<Texture> portrait);

    /// Null once its window has gone.
    UI::FeedCardData* Card() const { return screen ? card : nullptr; }
    bool HasScreen() const { return screen && screen->HasCanvas(); }

    /// Once a frame while it is in the feed, with the seconds for which it has been neither stowed nor held.
    virtual void Tick(float elapsed) = 0;

    bool isExpired = false;

private:
    static Routine Run(std::shared_ptr<FeedEntry> entry);
    /// Whether its clock stands still this frame. It also tells the card whether the feed is held.
    bool StandsStill() const;

    Handle<UI::ScreenController> screen;
    UI::FeedCardData* card;
    Handle<UI::PaintingBidUI> feedUi;
    Ref<Texture> portrait;
    bool isInFeed = false;
};

/// A bid, until the player accepts or rejects it or its time runs out.
class BidQueryYieldInstruction final : public ResultYieldInstruction<BidQueryResult>, public FeedEntry {
public:
    /// A `timeoutDuration` of 0 waits for ever.
    BidQueryYieldInstruction(UI::BidUI& bidUi, UI::PaintingBidUI& feedUi, float timeoutDuration);

    void Instantiate(Transform& parent) override;
    void Abort() { End(BidQueryResult::Timeout); }

private:
    UI::BidObjectData* Data() const { return static_cast<UI::BidObjectData*>(Card()); }
    void Tick(float elapsed) override;
    void End(BidQueryResult outcome);

    float timeoutDuration;
};

/// A comment. The wait ends when it has had its time, and the entry a little later, once it has faded.
class CommentFeedDialogueInstanceSpeak final : public YieldInstruction, public FeedEntry {
public:
    CommentFeedDialogueInstanceSpeak(UI::CommentUI& ui, UI::PaintingBidUI& feedUi, float showDuration,
                                     float hideDuration);

    bool KeepWaiting() override { return !sinceHidden; }
    void Expire();

private:
    void Tick(float elapsed) override;
    void BeginHiding();

    float showDuration;
    float hideDuration;
    std::optional<Stopwatch> sinceHidden;
};

} // namespace Marovane::Dialogue
