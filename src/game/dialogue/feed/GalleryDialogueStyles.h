#pragma once

#include "game/dialogue/DialogueStyleCollection.h"

namespace Marovane::UI {
class BidCanvas;
class CommentCanvas;
class PaintingBidUI;
} // namespace Marovane::UI

namespace Marovane::Dialogue {

/// Makes one kind of window for the gallery feed, and gives each a voice.
class GalleryDialogueStyleConfig : public Asset {
public:
    Ref<DialogueVoicePlayerConfig> voiceConfig; ///< Without one the style is silent.

    static void Describe(TypeBuilder<GalleryDialogueStyleConfig>& type);

    DialogueInstanceFactory CreateStyle(DialogueStyleId id, std::shared_ptr<UI::PaintingBidUI> feed,
                                        Scene& scene) const;

private:
    virtual std::shared_ptr<IDialogueInstance> CreateWindow(std::shared_ptr<UI::PaintingBidUI> feed,
                                                            Scene& scene) const = 0;
};

class BidGalleryDialogueStyleConfig final : public GalleryDialogueStyleConfig {
public:
    Handle<UI::BidCanvas> mobileBidCanvas;
    float bidTimeoutMobileDuration = 20.0f; ///< Seconds on screen; 0 for no end.

    static void Describe(TypeBuilder<BidGalleryDialogueStyleConfig>& type);

private:
    std::shared_ptr<IDialogueInstance> CreateWindow(std::shared_ptr<UI::PaintingBidUI> feed,
                                                    Scene& scene) const override;
};

class CommentGalleryDialogueStyleConfig final : public GalleryDialogueStyleConfig {
public:
    Handle<UI::CommentCanvas> mobileCommentCanvas;
    float showDurationMobile = 5.0f;
    float hideDuration = 2.0f;

    static void Describe(TypeBuilder<CommentGalleryDialogueStyleConfig>& type);

private:
    std::shared_ptr<IDialogueInstance> CreateWindow(std::shared_ptr<UI::PaintingBidUI> feed,
                                                    Scene& scene) const override;
};

/// Makes the feed's screen, which its styles then own, and the styles: bids, comments and, given both, the two
/// together.
class GalleryDialogueStyleBuilder final : public DialogueStyleBuilder {
public:
    Ref<DialogueStyleDefinition> identifier;
    Ref<DialogueStyleDefinition> bidIdentifier;
    Ref<GalleryDialogueStyleConfig> bidStyle;
    Ref<DialogueStyleDefinition> commentIdentifier;
    Ref<GalleryDialogueStyleConfig> commentStyle;

    static void Describe(TypeBuilder<GalleryDialogueStyleBuilder>& type);

    void Populate(Scene& scene, std::vector<DialogueInstanceFactory>& output) const override;
};

} // namespace Marovane::Dialogue
