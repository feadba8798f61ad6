/*
 * Turns the configured gallery styles into factories that make dialogue windows on demand.
 * Populate creates one feed screen and asks each style config for a factory; CreateStyle does the
 * shared part, and the subclass's CreateWindow picks the kind of window. Each factory keeps the
 * feed alive through a shared pointer. The combined style is built out of the other two factories,
 * so those come first.
 */
#include "game/dialogue/feed/GalleryDialogueStyles.h"

#include "game/dialogue/VoiceDialogueInstance.h"
#include "game/dialogue/feed/FeedWindows.h"

namespace Marovane::Dialogue {

void GalleryDialogueStyleConfig::Describe(TypeBuilder<GalleryDialogueStyleConfig>& type) {
    type.Field("voiceConfig", &GalleryDialogueStyleConfig::voiceConfig);
}

DialogueInstanceFactory GalleryDialogueStyleConfig::CreateStyle(DialogueStyleId id, FeedScreenPtr feed,
                                                                Scene& scene) const {
    // Made once per style, so all windows from this factory share one voice player. A null player
    // gives a silent window.
    const std::shared_ptr<IDialogueVoicePlayer> voice = voiceConfig ? voiceConfig->Create() : nullptr;
    // The config and the scene are captured without ownership, so both must outlive the factory.
    return {id, [this, feed, voice, &scene] {
                return std::make_shared<VoiceDialogueInstance>(CreateWindow(feed, scene), voice);
            }};
}

void BidGalleryDialogueStyleConfig::Describe(TypeBuilder<BidGalleryDialogueStyleConfig>& type) {
    type.Base<GalleryDialogueStyleConfig>();
    // Required because CreateWindow dereferences the canvas without a check.
    type.Field("mobileBidCanvas", &BidGalleryDialogueStyleConfig::mobileBidCanvas).Required();
    type.Field("bidTimeoutMobileDuration", &BidGalleryDialogueStyleConfig::bidTimeoutMobileDuration);
}

std::shared_ptr<IDialogueInstance> BidGalleryDialogueStyleConfig::CreateWindow(FeedScreenPtr feed,
                                                                               Scene& scene) const {
    return std::make_shared<BidFeedDialogueInstance>(*mobileBidCanvas, scene, std::move(feed),
                                                     bidTimeoutMobileDuration);
}

void CommentGalleryDialogueStyleConfig::Describe(TypeBuilder<CommentGalleryDialogueStyleConfig>& type) {
    type.Base<GalleryDialogueStyleConfig>();
    type.Field("mobileCommentCanvas", &CommentGalleryDialogueStyleConfig::mobileCommentCanvas).Required();
    type.Field("showDurationMobile", &CommentGalleryDialogueStyleConfig::showDurationMobile);
    type.Field("hideDuration", &CommentGalleryDialogueStyleConfig::hideDuration);
}

std::shared_ptr<IDialogueInstance> CommentGalleryDialogueStyleConfig::CreateWindow(FeedScreenPtr feed,
                                                                                   Scene& scene) const {
    return std::make_shared<CommentFeedDialogueInstance>(*mobileCommentCanvas, scene, std::move(feed),
                                                         showDurationMobile, hideDuration);
}

void GalleryDialogueStyleBuilder::Describe(TypeBuilder<GalleryDialogueStyleBuilder>& type) {
    using Self = GalleryDialogueStyleBuilder;
    // None of these is required: Populate leaves out a style whose identifier or config is not
    // set.
    type.Field("identifier", &Self::identifier);
    type.Field("bidIdentifier", &Self::bidIdentifier);
    type.Field("bidStyle", &Self::bidStyle);
    type.Field("commentIdentifier", &Self::commentIdentifier);
    type.Field("commentStyle", &Self::commentStyle);
}

void GalleryDialogueStyleBuilder::Populate(Scene& scene, std::vector<DialogueInstanceFactory>& output) const {
    const auto feed = std::make_shared<UI::PaintingBidUI>();
    feed->Show();

    std::optional<DialogueInstanceFactory> bids;
    std::optional<DialogueInstanceFactory> comments;
    // The optional keeps a copy, since a later emplace_back may reallocate output and invalidate a
    // reference into it.
    if (bidIdentifier && bidStyle)
        bids = output.emplace_back(bidStyle->CreateStyle(bidIdentifier->Id(), feed, scene));
    if (commentIdentifier && commentStyle)
        comments = output.emplace_back(commentStyle->CreateStyle(commentIdentifier->Id(), feed, scene));
    // The combined style needs its own identifier and both others; with bids alone, only the bid
    // style is added.
    if (!identifier || !bids || !comments)
        return;

    // The bid's window is made first, in a statement of its own: the order of arguments is not fixed.
    const auto createBoth = [bids, comments] {
        auto bid = bids->createInstance();
        return std::make_shared<ComboGalleryDialogueInstance>(comments->createInstance(), std::move(bid));
    };
    // Gets no voice of its own: the windows inside already have theirs, and another would sound a
    // second time for each line.
    output.push_back({identifier->Id(), createBoth});
}

} // namespace Marovane::Dialogue
