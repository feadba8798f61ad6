/*
 * Runs the life of one card in the gallery feed. Instantiate shows the card and starts Run, which
 * calls the subclass's Tick with a clock that stops while the card is stowed or held. Tick, a
 * button or the owning window sets isExpired, which ends the routine. The screen may go before the
 * entry does, so its handle is checked before the card is touched.
 */
#include "game/dialogue/feed/FeedEntries.h"

#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Dialogue {

FeedEntry::FeedEntry(UI::ScreenController& screen, UI::FeedCardData& card, UI::PaintingBidUI& feedUi,
                     Ref<Texture> portrait)
    : screen(&screen), card(&card), feedUi(&feedUi), portrait(std::move(portrait)) {}

void FeedEntry::Instantiate(Transform& parent) {
    if (!screen)
        return;

    isInFeed = true;
    card->isShowing = true;
    card->isMinimized = false;
    card->isHeld = UI::FeedHold::IsAny(); // A card used again may have last been seen under the pause.
    screen->SetParent(&parent);
    screen->Show();
    Inject::Get<ICoroutineHost>()->StartCoroutine(Run(shared_from_this()));
}

// Static and given a shared_ptr, so that the suspended routine keeps the entry alive even when
// caller and feed have let go.
Routine FeedEntry::Run(std::shared_ptr<FeedEntry> entry) {
    for (float elapsed = 0.0f; !entry->isExpired && entry->HasScreen(); elapsed += Time::Delta()) {
        entry->Tick(elapsed);
        // Frames that stand still add nothing to elapsed: after a hold of 100 frames, only the
        // delta of the frame that ends it counts.
        do {
            co_await NextFrame{};
        } while (entry->StandsStill());
    }
}

bool FeedEntry::StandsStill() const {
    // An ended entry must not stand still, or a stowed one would keep Run in its inner loop.
    if (isExpired || !HasScreen())
        return false;

    card->isHeld = UI::FeedHold::IsAny();
    return card->isStowed || card->isHeld;
}

void FeedEntry::Destroy() {
    isInFeed = false;
    if (!screen)
        return;

    screen->Hide();
    screen->SetParent(nullptr);
}

void FeedEntry::SetIsPrimary(bool isPrimary) {
    if (!screen)
        return;

    card->acceptHotkeyInput = isPrimary;
    if (isPrimary && feedUi) {
        feedUi->Data().portrait = portrait;
        feedUi->Data().paintingItemId = card->paintingItemId;
    }
}

void FeedEntry::SetIsExpanded(bool isExpanded) {
    if (screen)
        card->isMinimized = !isExpanded;
}

void FeedEntry::IsPortraitMode(bool portraitMode) {
    if (screen)
        card->isPortraitMode = portraitMode;
}

BidQueryYieldInstruction::BidQueryYieldInstruction(UI::BidUI& bidUi, UI::PaintingBidUI& feedUi,
                                                   float timeoutDuration)
    : FeedEntry(bidUi, bidUi.Data(), feedUi, bidUi.Data().portrait), timeoutDuration(timeoutDuration) {
    Data()->showProgressBar = timeoutDuration > 0.0f;
    Data()->onAccept.Add(this, [this] { End(BidQueryResult::Accept); });
    Data()->onReject.Add(this, [this] { End(BidQueryResult::Reject); });
}

void BidQueryYieldInstruction::Instantiate(Transform& parent) {
    if (Data()) {
        Data()->timerProgress = 0.0f;
        Data()->timerSnap.Set();
    }
    FeedEntry::Instantiate(parent);
}

void BidQueryYieldInstruction::Tick(float elapsed) {
    if (timeoutDuration <= 0.0f)
        return;

    // Run has just checked the screen, so Data() is not null. With a timeout of 20, 5 seconds give
    // 0.25.
    Data()->timerProgress = elapsed / timeoutDuration;
    if (elapsed > timeoutDuration)
        Abort();
}

void BidQueryYieldInstruction::End(BidQueryResult outcome) {
    // The first outcome wins: a click after the timeout, or an Abort after an answer, stops here.
    // The flag is set before Finish, so a call back into End stops here too.
    if (std::exchange(isExpired, true))
        return;

    Finish(outcome);
    if (HasScreen())
        Data()->isShowing = false;
    else
        Log::Info("Panik Expire");
}

CommentFeedDialogueInstanceSpeak::CommentFeedDialogueInstanceSpeak(UI::CommentUI& ui,
                                                                   UI::PaintingBidUI& feedUi,
                                                                   float showDuration, float hideDuration)
    : FeedEntry(ui, ui.Data(), feedUi, ui.Data().authorPortrait),
      showDuration(showDuration),
      hideDuration(hideDuration) {
    ui.Data().onClose.Add(this, &CommentFeedDialogueInstanceSpeak::Expire);
}

// Ends the caller's wait and the entry together, leaving no time to fade.
void CommentFeedDialogueInstanceSpeak::Expire() {
    isExpired = true;
    if (!sinceHidden)
        BeginHiding();
}

void CommentFeedDialogueInstanceSpeak::Tick(float elapsed) {
    // With durations of 5 and 2, the card hides once elapsed passes 5, which ends the wait, and
    // the entry expires once the stopwatch passes 2.
    if (sinceHidden)
        isExpired = sinceHidden->Elapsed() > hideDuration;
    else if (elapsed > showDuration)
        BeginHiding();
}

void CommentFeedDialogueInstanceSpeak::BeginHiding() {
    sinceHidden = Stopwatch::Create();
    if (Card())
        Card()->isShowing = false;
}

} // namespace Marovane::Dialogue
