#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Selectable.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/dialogue/feed/FeedWindows.h"
#include "support/GameStage.h"
#include "support/ServicesFixture.h"

namespace Marovane::Dialogue {
namespace {

/// The game's own feed and cards.
class Feed : public ServicesFixture {
protected:
    Feed() {
        RegisterTheGame();
        Monitor().Owner().AddComponent<InjectableCoroutineHost>();
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));

        feed = std::make_shared<UI::PaintingBidUI>();
        feed->Show();
    }

    template<class Canvas>
    static const Canvas& Card(const std::string& name) {
        return Assets::Load<Template>("ui/gallery/" + name)->Root().RequireComponent<Canvas>();
    }

    /// A visitor's window, taken.
    std::shared_ptr<IDialogueInstance> Window() {
        const auto window = UntakenWindow();
        window->Take();
        return window;
    }

    std::shared_ptr<IDialogueInstance> UntakenWindow() {
        return std::make_shared<ComboGalleryDialogueInstance>(
            std::make_shared<CommentFeedDialogueInstance>(Card<UI::CommentCanvas>("Comment"),
                                                          Scenes::Active(), feed, 5.0f, 2.0f),
            std::make_shared<BidFeedDialogueInstance>(Card<UI::BidCanvas>("Bid"), Scenes::Active(), feed,
                                                      20.0f));
    }

    UI::BidCanvas* ShownBid() const {
        return feed->GetCanvas().Owner().GetComponentInChildren<UI::BidCanvas>();
    }

    /// The shown bid's button that sells, which its hotkey presses only while it is interactable.
    Selectable& Sell() const {
        return ShownBid()
            ->Owner()
            .FindDescendant("Answers")
            ->FindChild("Accept")
            ->RequireComponent<Selectable>();
    }

    FeedScreenPtr feed;
};

TEST_F(Feed, ABidHasItsFullTimeHoweverLongItWaitsOrIsStowed) {
    const auto talker = Window();
    const auto bidder = Window();
    const auto comment = talker->Comment({});
    const auto bid = bidder->Bid({});

    StepSeconds(5.2);
    EXPECT_FALSE(comment->KeepWaiting());
    EXPECT_EQ(ShownBid(), nullptr) << "the comment is still fading";

    StepSeconds(3.0);
    bidder->Stow();
    StepSeconds(5.0);
    bidder->UndoStow();
    StepSeconds(18.5);
    EXPECT_TRUE(bid->KeepWaiting());

    StepSeconds(0.6);
    EXPECT_FALSE(bid->KeepWaiting());
    EXPECT_EQ(bid->Result(), BidQueryResult::Timeout);
}

// The pause holds the feed: the card under it neither runs out nor moves its bar nor takes an answer from the
// hotkeys, and the bid queued behind it waits its turn, however long the pause lasts.
TEST_F(Feed, WhileTheFeedIsHeldNoBidRunsOutOrIsAnswered) {
    const auto bidder = Window();
    const auto queued = Window();
    const auto bid = bidder->Bid({});
    const auto next = queued->Bid({});
    StepSeconds(15.0);
    const float progress = ShownBid()->Data().timerProgress;

    {
        const UI::FeedHold pause;
        const UI::FeedHold settings;
        StepSeconds(60.0);
        EXPECT_TRUE(bid->KeepWaiting());
        EXPECT_EQ(ShownBid()->Data().timerProgress, progress);
        EXPECT_FALSE(Sell().IsInteractable());
    }
    EXPECT_FALSE(UI::FeedHold::IsAny());
    Step(2);
    EXPECT_TRUE(Sell().IsInteractable());

    StepSeconds(4.5);
    EXPECT_TRUE(bid->KeepWaiting());
    StepSeconds(0.6);
    EXPECT_EQ(bid->Result(), BidQueryResult::Timeout);
    EXPECT_TRUE(next->KeepWaiting());
}

TEST_F(Feed, AWindowIsFreeOnceReleasedWhetherItBidOrNeverGotItsTurn) {
    const auto bidder = Window();
    const auto queued = Window();
    const auto bid = bidder->Bid({});
    const auto comment = queued->Comment({});
    Step(2);

    queued->Release();
    bidder->Release();
    Step(2);

    EXPECT_FALSE(bid->KeepWaiting() || comment->KeepWaiting());
    EXPECT_FALSE(bidder->IsActive());
    EXPECT_FALSE(queued->IsActive());
}

TEST_F(Feed, ACardThatIsUsedAgainAtOnceStaysAndAnswersOnlyItsNewBid) {
    const auto window = Window();
    const auto first = window->Bid({});
    Step(2);
    ShownBid()->Data().onReject.Raise();
    window->Release();

    window->Take();
    const auto second = window->Bid({});
    StepSeconds(1.0);
    ASSERT_NE(ShownBid(), nullptr);
    EXPECT_TRUE(ShownBid()->Data().isShowing);

    ShownBid()->Data().onAccept.Raise();
    window->Release();
    EXPECT_EQ(first->Result(), BidQueryResult::Reject);
    EXPECT_EQ(second->Result(), BidQueryResult::Accept);
}

TEST_F(Feed, ACardThatWaitsItsTurnIsNeverSeen) {
    const auto talker = Window();
    talker->Comment({});
    Step(2);

    // Taken in the middle of a frame, as a visitor's graph does, before the animators run.
    const auto waiting = UntakenWindow();
    struct Taker : Trackable {
    } taker;
    FrameLoop::On(FramePhase::Navigation).Add(&taker, [&] {
        waiting->Take();
        FrameLoop::On(FramePhase::Navigation).RemoveAllOf(taker);
    });

    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 10)
            waiting->Bid({});
        Step();
        for (const GameObject* root : Scenes::Active().Roots()) {
            if (root->IsActiveSelf() && root->GetComponent<UI::BidCanvas>())
                ASSERT_EQ(root->RequireComponent<CanvasGroup>().Alpha(), 0.0f) << "frame " << frame;
        }
    }
}

TEST_F(Feed, InTheMinimizedModeABidArrivesFolded) {
    const auto window = Window();
    window->MakeSpace();
    window->Bid({});
    Step(2);
    EXPECT_TRUE(ShownBid()->Data().isMinimized);

    window->TakeSpace();
    Step(2);
    EXPECT_FALSE(ShownBid()->Data().isMinimized);
}

// The bag's chooser, the transfer menu and the art book fold a bid that is up while they are open; the painter's own
// fold, held from before, outlasts them. Meanwhile the card, if the player unfolds it, stands over the screen, and
// the feed with its button stays under it.
TEST_F(Feed, AScreenOverTheTownFoldsTheBidAndLeavesTheFeedAsItFoundIt) {
    const Canvas& feedCanvas = feed->GetCanvas().Owner().RequireComponent<Canvas>();
    const int feedOrder = feedCanvas.sortingOrder;
    const GameObject& screen = SpawnYaml("{rect: Fill, components: [!Canvas {sortingOrder: 30}]}");
    const GameObject& lower = SpawnYaml("{rect: Fill, components: [!Canvas {sortingOrder: 5}]}");
    const auto cardOrder = [&] { return ShownBid()->Owner().RequireComponent<Canvas>().sortingOrder; };

    for (const bool wasFolded : {false, true}) {
        const auto window = Window();
        feed->Data().isMinimizedMode = wasFolded;
        window->Bid({});
        Step(2);
        ASSERT_EQ(ShownBid()->Data().isMinimized, wasFolded);
        EXPECT_EQ(cardOrder(), feedOrder + 1);

        auto fold = std::make_optional<UI::FeedFold>(screen);
        Step(2);
        EXPECT_TRUE(ShownBid()->Data().isMinimized) << wasFolded;
        EXPECT_GT(cardOrder(), 30);
        EXPECT_EQ(feedCanvas.sortingOrder, feedOrder);
        {
            const UI::FeedFold underneath(lower); // A screen under the feed lowers no card.
            EXPECT_GT(cardOrder(), 30);
        }
        EXPECT_GT(cardOrder(), 30);

        fold.reset();
        Step(2);
        EXPECT_EQ(ShownBid()->Data().isMinimized, wasFolded);
        EXPECT_EQ(feed->Data().isMinimizedMode, wasFolded);
        EXPECT_EQ(cardOrder(), feedOrder + 1);
        window->Release();
        Step(60);
    }
}

} // namespace
} // namespace Marovane::Dialogue
