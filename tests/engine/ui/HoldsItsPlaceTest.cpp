#include "engine/ui/HoldsItsPlace.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using HeldPlaces = UiTest;

// A tap on the veil of a screen passes to a control of a screen below only where that control holds its place and
// shows, and only through a veil that lets taps through; anywhere else the veil takes it, as the bag's closes it.
TEST_F(HeldPlaces, ATapPassesThroughAVeilOnlyToAControlThatHoldsItsPlaceThere) {
    const struct {
        const char* name;
        bool letsTapsThrough;
        bool holdsItsPlace;
        bool isFaded; ///< The button's group has faded out whole, though it still blocks taps.
        const char* onTheButton;
    } cases[] = {
        {"the veil gives way to the held button", true, true, false, "button"},
        {"a veil that does not let taps through keeps them", false, true, false, "veil"},
        {"a button that holds no place stays under the veil", true, false, false, "veil"},
        {"a faded button takes no tap through the veil", true, true, true, "veil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& below = ShowScreen(fmt::format(R"(
- name: Folded
  rect: Fill
  components: [!CanvasGroup {{}}]
  children:
    - name: Unfold
      rect: {{anchor: TopLeft, size: [160, 64], margin: 24}}
      components: [!Panel {{color: FF0000}}, !Button {{}}{}])",
                                                   c.holdsItsPlace ? ", !HoldsItsPlace {}" : ""));
        GameObject& above = ShowScreen(fmt::format(R"(
- name: Veil
  rect: Fill
  components: [!Panel {{color: 0000FF 0.25}}, !Button {{}}{}])",
                                                   c.letsTapsThrough ? ", !LetsTapsThrough {}" : ""));
        below.RequireComponent<Canvas>().sortingOrder = 25;
        above.RequireComponent<Canvas>().sortingOrder = 30;
        if (c.isFaded)
            Get<CanvasGroup>("Folded").SetAlpha(0.0f);

        std::string tapped;
        Get<Button>("Unfold").onClick.Add([&tapped] { tapped += "button "; });
        Get<Button>("Veil").onClick.Add([&tapped] { tapped += "veil "; });
        Tap("Unfold");
        StepSeconds(0.3);
        EXPECT_EQ(tapped, std::string(c.onTheButton) + " ");
        Tap(Vec2(640, 360));
        StepSeconds(0.3);
        EXPECT_EQ(tapped, std::string(c.onTheButton) + " veil ")
            << "away from the button, the veil takes the tap";

        above.DestroyNow();
        below.DestroyNow();
    }
}

// A note in the bottom left corner that would reach under a card of another screen narrows to the room beside the
// card, its words taking two lines, and takes its own width again once the card has faded out. Where the card is
// out of its way it keeps its width.
TEST_F(HeldPlaces, ANoteNarrowsBesideACardOfAnotherScreenWhileTheCardShows) {
    const struct {
        const char* name;
        const char* card; ///< Its rectangle.
        bool narrows;
    } cases[] = {
        {"a card over the note's end", "{width: 688, height: 640}", true},
        {"a card above the note", "{anchor: Top, size: [688, 480], margin: 40}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& notes = ShowScreen(R"(
- name: Note
  rect: {anchor: BottomLeft, height: Fit, minHeight: 48, margin: 24}
  components: [!Panel {color: FF0000}, !RowLayout {padding: [20, 8]}, !KeepsClearOfScreens {minWidth: 160}]
  children:
    - {name: Words, rect: Fill, components: [!Label {text: "Not saved: the disk has no room left", fontSize: 22}]})");
        const Rect natural = ScreenArea("Note");
        ASSERT_GT(natural.Max().x, 296.0f) << "of itself it reaches where the card will stand";

        GameObject& settings = ShowScreen(fmt::format(R"(
- name: Card
  rect: {}
  components: [!Panel {{color: FFFFFF}}, !CanvasGroup {{}}, !HoldsItsPlace {{}}])",
                                                      c.card));
        StepSeconds(0.1);

        const Rect beside = ScreenArea("Note");
        if (c.narrows) {
            EXPECT_LE(beside.Max().x, 296.0f - 8.0f) << "clear of the card by the gap";
            EXPECT_GE(beside.Size().x, 160.0f);
            EXPECT_GT(beside.Size().y, natural.Size().y) << "its words take more lines";
            EXPECT_EQ(beside.Min(), natural.Min()) << "its corner stays";
        } else {
            EXPECT_EQ(beside, natural);
        }

        Get<CanvasGroup>("Card").SetAlpha(0.0f);
        StepSeconds(0.1);
        EXPECT_EQ(ScreenArea("Note"), natural) << "once the card has faded out";

        notes.DestroyNow();
        settings.DestroyNow();
    }
}

// A card in the top right corner that cannot narrow beside the header of another screen, as a feed's card unfolded
// over the art book cannot beside its title and close button, steps down below the header, keeping its size and
// its right edge, and goes back up once the header has faded out. Where the place held reaches so far down that
// the card would leave the display below it, lies out of its way, or stands over the card, the card stays put. Of a
// fixed width, it never narrows, even where there would be room beside the place.
TEST_F(HeldPlaces, ACardThatCannotNarrowStepsDownBelowAHeldPlace) {
    const struct {
        const char* name;
        const char* header; ///< Its rectangle.
        int bookOrder;      ///< The sorting order of the header's screen; the card's is 31.
        float top;          ///< Of the card, in pixels from the window's top, while the header shows.
    } cases[] = {
        {"a header across the card's top", "{anchor: Top, size: [1048, 56], margin: 96}", 30, 96 + 56 + 8},
        {"a close button under the card's end", "{anchor: TopRight, size: 56, margin: [116, 96]}", 30,
         96 + 56 + 8},
        {"a button under the card's left end, with room beside it",
         "{anchor: TopLeft, size: 56, margin: [880, 96]}", 30, 96 + 56 + 8},
        {"a column that reaches the bottom", "{anchor: RightEdge, width: 200}", 30, 104},
        {"a header to the left of the card", "{anchor: TopLeft, size: [480, 56], margin: 96}", 30, 104},
        {"a header of a screen over the card", "{anchor: Top, size: [1048, 56], margin: 96}", 32, 104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& feed = ShowScreen(R"(
- name: Card
  rect: {anchor: TopRight, width: 384, height: Fit, margin: {right: 24, top: 104}}
  components: [!Panel {color: FF0000}, !ColumnLayout {padding: 24}, !KeepsClearOfScreens {stepsDown: true}]
  children:
    - {rect: {height: 120}, components: [!Label {text: "Smooth as a plate!", fontSize: 22}]})");
        const Rect natural = ScreenArea("Card");
        ASSERT_EQ(natural.Max(), Vec2(1280 - 24, 720 - 104));

        GameObject& book = ShowScreen(fmt::format(R"(
- name: Header
  rect: {}
  components: [!Panel {{color: FFFFFF}}, !CanvasGroup {{}}, !HoldsItsPlace {{}}])",
                                                  c.header));
        feed.RequireComponent<Canvas>().sortingOrder = 31;
        book.RequireComponent<Canvas>().sortingOrder = c.bookOrder;
        StepSeconds(0.1);

        const Rect card = ScreenArea("Card");
        EXPECT_EQ(card.Size(), natural.Size()) << "it keeps its size";
        EXPECT_EQ(card.Max().x, natural.Max().x) << "and its right edge";
        EXPECT_EQ(card.Max().y, 720.0f - c.top);

        Get<CanvasGroup>("Header").SetAlpha(0.0f);
        StepSeconds(0.1);
        EXPECT_EQ(ScreenArea("Card"), natural) << "once the header has faded out";

        book.DestroyNow();
        feed.DestroyNow();
    }
}

} // namespace
} // namespace Engine
