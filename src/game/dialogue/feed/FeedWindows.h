/*
 * Gives bids and comments their windows in a gallery feed that they share. A window owns one
 * screen and holds at most one entry: a bid or comment fills the card, Enqueue wraps it in a new
 * entry and hands that to the feed, and Update or Release lets go of it. Making space changes the
 * shared feed, while stowing marks the window's own card. The combined window holds one window of
 * each kind and passes its calls on to them.
 */
#pragma once

#include "game/dialogue/DialogueInstanceBases.h"
#include "game/dialogue/feed/FeedEntries.h"

namespace Marovane::Dialogue {

using FeedScreenPtr = std::shared_ptr<UI::PaintingBidUI>;

/// A window that is a card of its own, and waits for its turn in the feed that all of them share.
template<class Screen, class Entry>
class FeedDialogueInstance : public DialogueInstanceBase {
public:
    void Take() final { ui.Show(); }
    // Set on the shared feed, so it holds for every window that uses this feed.
    void MakeSpace() final { feedUi->Data().isMinimizedMode = true; }
    void TakeSpace() final { feedUi->Data().isMinimizedMode = false; }

    void Stow() final {
        Log::Info("Stow BidFeed");
        // This also stops the entry's clock in FeedEntry::Run, so a bid does not run out of time
        // while stowed.
        ui.Data().isStowed = true;
    }

    void UndoStow() final {
        Log::Info("Undo Stow BidFeed");
        ui.Data().isStowed = false;
    }

    void Update(float) final {
        // Only the window's own hold is dropped; the feed and the caller may keep the entry
        // longer.
        if (entry && entry->IsExpired())
            Forget();
    }

protected:
    FeedDialogueInstance(const auto& original, Scene& scene, FeedScreenPtr feed)
        : feedUi(std::move(feed)), ui(original) {
        ui.MoveToScene(scene);
    }

    std::shared_ptr<Entry> Enqueue(auto... durations) {
        // The entry must be owned by a shared_ptr, because it calls shared_from_this when it is
        // instantiated. The durations go to Entry's constructor in the order given.
        entry = std::make_shared<Entry>(ui, *feedUi, durations...);
        feedUi->Data().enqueueFeedItem.Set(entry);
        return entry;
    }

    /// A card that is in the feed is the feed's to hide.
    void Forget() {
        // With no entry, or one still queued, the screen is hidden here; for one in the feed,
        // FeedEntry::Destroy does it.
        if (!entry || !entry->IsInFeed())
            ui.Hide();
        entry = nullptr;
    }

    FeedScreenPtr feedUi;
    Screen ui;
    std::shared_ptr<Entry> entry;
};

class BidFeedDialogueInstance final : public FeedDialogueInstance<UI::BidUI, BidQueryYieldInstruction> {
public:
    BidFeedDialogueInstance(const UI::BidCanvas& original, Scene& scene, FeedScreenPtr feed,
                            float timeoutDuration)
        : FeedDialogueInstance(original, scene, std::move(feed)), bidTimeoutDuration(timeoutDuration) {}

    // True from Bid until Release, or until the first Update after the entry expires. Take alone
    // does not make it active.
    bool IsActive() const override { return entry != nullptr; }
    void OnOwnerChange(ActorId owner) override;
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent& content) override;
    void Release() override;
    void ClearContent() override;

private:
    float bidTimeoutDuration;
};

class CommentFeedDialogueInstance final
    : public FeedDialogueInstance<UI::CommentUI, CommentFeedDialogueInstanceSpeak> {
public:
    CommentFeedDialogueInstance(const UI::CommentCanvas& original, Scene& scene, FeedScreenPtr feed,
                                float showDuration, float hideDuration)
        : FeedDialogueInstance(original, scene, std::move(feed)),
          showDuration(showDuration),
          hideDuration(hideDuration) {}

    // Goes by the screen and not the entry, so letting go of the entry does not by itself make the
    // window inactive.
    bool IsActive() const override { return ui.IsShowing(); }
    void OnOwnerChange(ActorId owner) override;
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override;
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override;
    void Release() override;
    void ClearContent() override { ui.Data().authorComment = EmptyString::Constant(); }

private:
    float showDuration;
    float hideDuration;
};

/// For a visitor who may comment or bid: one window of each kind.
class ComboGalleryDialogueInstance final : public DialogueInstanceBase {
public:
    using Window = std::shared_ptr<IDialogueInstance>;

    // Neither window may be null: both are used without a check.
    ComboGalleryDialogueInstance(Window comments, Window bids)
        : comments(std::move(comments)), bids(std::move(bids)) {}

    bool IsActive() const override { return comments->IsActive() || bids->IsActive(); }
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override {
        return comments->Speak(content);
    }
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override {
        return comments->Comment(content);
    }
    void ClearContent() override { comments->ClearContent(); }
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent& content) override {
        return bids->Bid(content);
    }

    void Update(float delta) override { Both(&IDialogueInstance::Update, delta); }
    void Take() override { Both(&IDialogueInstance::Take); }
    void Release() override { Both(&IDialogueInstance::Release); }
    void OnOwnerChange(ActorId owner) override { Both(&IDialogueInstance::OnOwnerChange, owner); }
    void MakeSpace() override { Both(&IDialogueInstance::MakeSpace); }
    void TakeSpace() override { Both(&IDialogueInstance::TakeSpace); }
    void Stow() override { Both(&IDialogueInstance::Stow); }
    void UndoStow() override { Both(&IDialogueInstance::UndoStow); }

private:
    // Comments go first, then bids. The arguments are not moved, because the second call needs
    // them too.
    void Both(auto operation, auto... arguments) {
        std::invoke(operation, *comments, arguments...);
        std::invoke(operation, *bids, arguments...);
    }

    Window comments;
    Window bids;
};

} // namespace Marovane::Dialogue
