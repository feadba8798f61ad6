#pragma once

#include <memory>

namespace Engine {
class Transform;
}

namespace Marovane::UI {

/// One notice in the gallery feed, which draws and times itself. The feed and its maker share it.
class IGalleryFeedInstance {
public:
    virtual ~IGalleryFeedInstance() = default;

    /// It is over, and the feed may remove it.
    virtual bool IsExpired() const = 0;

    /// Its turn has come: it shows its screen below `parent`, and its time begins.
    virtual void Instantiate(Transform& parent) = 0;

    /// Hides its screen and takes it out of the feed.
    virtual void Destroy() = 0;

    /// The primary entry answers the hotkeys.
    virtual void SetIsPrimary(bool isPrimary) = 0;
    virtual void SetIsExpanded(bool isExpanded) = 0;
    virtual void IsPortraitMode(bool portraitMode) = 0;
};

using FeedEntryPtr = std::shared_ptr<IGalleryFeedInstance>;

} // namespace Marovane::UI
