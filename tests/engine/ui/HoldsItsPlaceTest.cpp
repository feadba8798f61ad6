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

} // namespace
} // namespace Engine
