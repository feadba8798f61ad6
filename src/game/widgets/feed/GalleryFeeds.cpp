/*
 * Brings feed entries from a trigger into view. The shared base appends arrivals to a queue, and
 * TakePending hands them out in order to two kinds of display: one fills a list up to a limit, the
 * other holds a single entry. In each flow update both first let go of what has expired and then
 * refill the place from the queue.
 */
#include "game/widgets/feed/GalleryFeeds.h"

#include "engine/animation/Animator.h"
#include "engine/base/Global.h"
#include "engine/ui/controls/Button.h"
#include "game/widgets/displays/FakeScreenRotation.h"

namespace Marovane::UI {

namespace {

// Used as a test, but it also acts: on true the entry has given up its primary role and been
// destroyed, so the caller must drop its pointer.
bool RemoveIfExpired(const FeedEntryPtr& entry) {
    if (!entry->IsExpired())
        return false;

    entry->SetIsPrimary(false);
    entry->Destroy();
    return true;
}

} // namespace

void FeedQueueFlowComponent::Describe(TypeBuilder<FeedQueueFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("addEntryTrigger", &FeedQueueFlowComponent::addEntryTrigger).Required();
}

void FeedQueueFlowComponent::OnChanged() {
    // One change may bring several entries, and they are queued in the trigger's order.
    for (const FeedEntryPtr& entry : *GetShared<Trigger<FeedEntryPtr>>(addEntryTrigger))
        pendingFeedInstances.push_back(entry);
}

FeedEntryPtr FeedQueueFlowComponent::TakePending() {
    while (!pendingFeedInstances.empty()) {
        FeedEntryPtr entry = std::move(pendingFeedInstances.front());
        pendingFeedInstances.pop_front();

        // The screen of one that ended while it waited may be another's by now.
        if (!entry->IsExpired())
            return entry;
    }
    return nullptr;
}

void GalleryFeedFlowComponent::Describe(TypeBuilder<GalleryFeedFlowComponent>& type) {
    type.Base<FeedQueueFlowComponent>();
    type.Field("maxEntriesInFeed", &GalleryFeedFlowComponent::maxEntriesInFeed);
}

void GalleryFeedFlowComponent::OnFlowUpdate() {
    // Done before the refill, so a freed place is taken in the same frame: with four of four shown
    // and one expired, the next in the queue comes in now.
    std::erase_if(activeInFeed, RemoveIfExpired);

    while (std::ssize(activeInFeed) < maxEntriesInFeed) {
        const FeedEntryPtr entry = TakePending();
        if (!entry)
            break;

        entry->Instantiate(GetTransform());
        activeInFeed.push_back(entry);
    }

    // Repeated in each frame, because the front changes when the oldest entry is erased and the
    // next one has to take over.
    for (const FeedEntryPtr& entry : activeInFeed)
        entry->SetIsPrimary(entry == activeInFeed.front());
}

void MobileGalleryFeedFlowComponent::NotificationPanel::Describe(TypeBuilder<NotificationPanel>& type) {
    type.Field("animator", &NotificationPanel::animator);
    type.Field("showHideButton", &NotificationPanel::showHideButton);
}

void MobileGalleryFeedFlowComponent::Describe(TypeBuilder<MobileGalleryFeedFlowComponent>& type) {
    using Self = MobileGalleryFeedFlowComponent;
    type.Base<FeedQueueFlowComponent>();
    type.Field("inMinimizedModeField", &Self::inMinimizedModeField);
    type.Field("minimizedPanel", &Self::minimizedPanel);
    type.Field("notificationRotationAnim", &Self::notificationRotationAnim);
}

void MobileGalleryFeedFlowComponent::OnCreate() {
    if (minimizedPanel.showHideButton)
        minimizedPanel.showHideButton->onClick.Add(this, &MobileGalleryFeedFlowComponent::ToggleMinimized);
}

void MobileGalleryFeedFlowComponent::OnFlowUpdate() {
    // After an expiry the pointer still holds the destroyed entry. ShowNext replaces it, with null
    // if nothing waits, which is why it is tested again below.
    if (!activeInFeed || RemoveIfExpired(activeInFeed))
        ShowNext();

    const bool isPainting = GetData<bool>(inMinimizedModeField);
    // Outside the painting mode the entry is expanded whatever isMinimized says; the flag keeps
    // its value meanwhile.
    const bool isFolded = isPainting && isMinimized;
    const bool isPortrait = isPainting && Global<FakeScreenRotation>().isPortrait;
    if (activeInFeed) {
        activeInFeed->SetIsExpanded(!isFolded);
        activeInFeed->IsPortraitMode(isPortrait);
    }

    if (minimizedPanel.animator) {
        minimizedPanel.animator->SetBool("isShowing", isFolded && activeInFeed);
        minimizedPanel.animator->SetBool("portraitMode", isPortrait);
    }
    if (notificationRotationAnim)
        notificationRotationAnim->SetBool("portraitMode", isPortrait);
}

void MobileGalleryFeedFlowComponent::ShowNext() {
    activeInFeed = TakePending();
    if (!activeInFeed)
        return;

    // Folds each new entry, even if the player had unfolded the one before.
    isMinimized = true;
    activeInFeed->Instantiate(GetTransform());
    activeInFeed->SetIsPrimary(true);
}

} // namespace Marovane::UI
