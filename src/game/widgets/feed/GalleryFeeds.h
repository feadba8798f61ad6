#pragma once

#include "framework/flow/FlowComponent.h"
#include "game/screens/gallery/IGalleryFeedInstance.h"

#include <deque>

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace Marovane::UI {

/// Queues the entries that a trigger brings, to show them in its own rectangle.
class FeedQueueFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<FeedQueueFlowComponent>& type);

protected:
    /// The oldest that waits, or null.
    FeedEntryPtr TakePending();

private:
    void OnInit() override {}
    void OnChanged() override;

    SerializedFlowField addEntryTrigger;
    std::deque<FeedEntryPtr> pendingFeedInstances;
};

/// Shows several entries at once. The oldest is primary.
class GalleryFeedFlowComponent final : public FeedQueueFlowComponent {
public:
    static void Describe(TypeBuilder<GalleryFeedFlowComponent>& type);

private:
    void OnFlowUpdate() override;

    int maxEntriesInFeed = 4;
    std::vector<FeedEntryPtr> activeInFeed;
};

/// Shows one entry at a time. While the player paints, each arrives folded behind a small button.
class MobileGalleryFeedFlowComponent final : public FeedQueueFlowComponent {
public:
    struct NotificationPanel {
        Handle<Animator> animator;
        Handle<Button> showHideButton;

        static void Describe(TypeBuilder<NotificationPanel>& type);
    };

    static void Describe(TypeBuilder<MobileGalleryFeedFlowComponent>& type);

private:
    void OnCreate() override;
    void OnFlowUpdate() override;
    void ShowNext();
    void ToggleMinimized() { isMinimized = !isMinimized; }

    SerializedFlowField inMinimizedModeField;
    NotificationPanel minimizedPanel;
    Handle<Animator> notificationRotationAnim;
    FeedEntryPtr activeInFeed;
    bool isMinimized = true;
};

} // namespace Marovane::UI
