/*
 * Sends faked mouse and finger events to the touchscreen and checks the fingers it lists frame by
 * frame, what is left for the mouse, and what the UI queries make of it. Watch steps the input and
 * gives one string per update, empty when no finger is listed. Events that arrive together are
 * spread over later updates so that each phase can be seen, which is why many tests watch more
 * frames than they feed. Positions are measured from the window's bottom, so its height matters
 * whenever it is resized.
 */
#include "InputSystemFixture.h"
#include "engine/base/EnumNames.h"
#include "engine/input/InputQueries.h"
#include "engine/os/Window.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Touches : public InputSystemFixture {
protected:
    /// The listed fingers of each of the next updates, as "slot phase x,y" with a mark for a tap.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Update();

            std::vector<std::string> fingers;
            for (const auto& [index, touch] : input.GetTouchscreen().ActiveFingers()) {
                fingers.push_back(fmt::format("{} {} {:.0f},{:.0f}{}", index, EnumName(touch.phase),
                                              touch.position.x, touch.position.y, touch.isTap ? " tap" : ""));
            }
            // Fingers of one frame are joined with " + "; a frame without any still adds an empty
            // string, so the list has one entry per frame.
            seen.push_back(fmt::to_string(fmt::join(fingers, " + ")));
        }
        return seen;
    }
};

// The two moves merge into one, at 105. An empty frame parts the taps, so slot 0 is free before
// the second begins.
TEST_F(Touches, TwoClicksWithinOneFrameAreTwoSeparateTaps) {
    Fake::MouseDown({100, 50});
    Fake::MouseMove({103, 50});
    Fake::MouseMove({105, 50});
    Fake::MouseUp({105, 50});
    Fake::MouseDown({300, 60});
    Fake::MouseUp({300, 60});

    EXPECT_THAT(Watch(7), ElementsAre("0 Began 100,50", "0 Moved 105,50", "0 Ended 105,50 tap", "",
                                      "0 Began 300,60", "0 Ended 300,60 tap", ""));
}

TEST_F(Touches, ATapIsShortAndNear) {
    // The limits lie between 11 and 13 frames and between 17 and 18 units of travel. The failing
    // cases break one limit each and stay well within the other.
    const struct {
        const char* name;
        int frames;
        float travel;
        bool isTap;
    } cases[] = {
        {"just inside both limits", 11, 17.0f, true},
        {"held too long", 13, 0.0f, false},
        {"moved too far", 1, 18.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fake::MouseDown({100, 100});
        Update(c.frames);
        Fake::MouseUp({100 + c.travel, 100});
        Update();
        EXPECT_EQ(input.GetTouchscreen().PrimaryTouch()->isTap, c.isTap);
        // Lets the ended touch leave the list before the next case presses.
        Update();
    }
}

TEST_F(Touches, OnlyATouchThatBeganAloneIsPrimary) {
    Fake::FingerDown(7, {10, 10});
    Fake::FingerDown(8, {20, 20});
    EXPECT_THAT(Watch(1), ElementsAre("0 Began 10,10 + 1 Began 20,20"));

    // Finger 9 does not take slot 0 in the frame where finger 7 ends, but only after a frame in
    // which the slot is empty.
    Fake::FingerUp(7, {90, 10});
    Fake::FingerDown(9, {30, 30});
    EXPECT_THAT(Watch(3), ElementsAre("0 Ended 90,10 + 1 Stationary 20,20", "1 Stationary 20,20",
                                      "0 Began 30,30 + 1 Stationary 20,20"));
    // Finger 8 began beside 7 and finger 9 beside 8, so neither becomes primary, even when the one
    // before it has gone.
    EXPECT_EQ(input.GetTouchscreen().PrimaryTouch(), nullptr);
    EXPECT_FALSE(input.GetTouchscreen().press.IsPressed());
}

TEST_F(Touches, OnlyTheRealLeftButtonTouchesAndNeverBesideAFinger) {
    Fake::MouseMove({5, 5});
    // Neither the right button nor a press carrying SDL_TOUCH_MOUSEID, the id SDL gives to mouse
    // events it makes from touches, starts a touch.
    Fake::MouseDown({5, 5}, SDL_BUTTON_RIGHT);
    Fake::MouseDown({5, 5}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(Watch(1), ElementsAre(""));

    Fake::FingerDown(1, {10, 10});
    Fake::MouseDown({5, 5});
    Fake::MouseUp({5, 5});
    Fake::FingerUp(1, {10, 10});
    EXPECT_THAT(Watch(3), ElementsAre("0 Began 10,10", "0 Ended 10,10 tap", ""));

    // Now the mouse is first and the finger is ignored. The move is held to the window: -40
    // becomes 0 and 9000 becomes 720.
    Fake::MouseDown({5, 5});
    Fake::FingerDown(1, {10, 10});
    Fake::MouseMove({-40, 9000});
    EXPECT_THAT(Watch(2), ElementsAre("0 Began 5,5", "0 Moved 0,720"));
    // The mouse's own controls show nothing of all this; the presses went to the touchscreen.
    EXPECT_FALSE(input.GetMouse().leftButton.IsPressed());
    EXPECT_EQ(input.GetMouse().position.ReadValue<Vec2>(), Vec2(0.0f));
}

// The picture under a held touch moves when the window changes size: a stroke must not go on across it.
TEST_F(Touches, ATouchThatIsHeldWhileTheWindowChangesSizeIsCancelledWhereItWas) {
    Fake::MouseDown({448, 576});
    EXPECT_THAT(Watch(1), ElementsAre("0 Began 448,576"));
    Window::Resize({1920, 1080});
    EXPECT_THAT(Watch(2), ElementsAre("0 Canceled 448,576", ""));
    // The mouse was 720 - 576 = 144 below the top, and 1080 - 144 = 936.
    EXPECT_EQ(input.GetMouse().HoverPosition(), Vec2(448, 936)) << "the mouse stays below the window's top";
    Fake::MouseUp({448, 936});
    Update(2);

    Fake::FingerDown(4, {960, 540});
    EXPECT_THAT(Watch(1), ElementsAre("0 Began 960,540"));
    Window::Resize({1280, 720});
    EXPECT_THAT(Watch(1), ElementsAre("0 Canceled 960,540"));
}

TEST_F(Touches, APressBehindAResizeInTheSameFrameIsReadInTheNewSize) {
    // Pushes raw SDL events, whose y runs down from the top, so the conversion happens when the
    // event is read.
    const auto pushButton = [](Uint32 type) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}};
        SDL_PushEvent(&event);
    };

    Window::Resize({1920, 1080});
    SDL_Event resized{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED}};
    SDL_PushEvent(&resized);
    pushButton(SDL_MOUSEBUTTONDOWN);
    pushButton(SDL_MOUSEBUTTONUP);
    // With the new height y is 1080 - 100 = 980; the old height of 720 would give 620.
    EXPECT_THAT(Watch(2), ElementsAre("0 Began 100,980", "0 Ended 100,980 tap"));
}

TEST_F(Touches, TheUiSeesThePrimaryTouchAsItsMouse) {
    // Never sampled: the mouse queries answer from the current state of the input after each
    // update.
    const InputQueries queries;
    const auto next = [&] {
        Update();
        return std::tuple(queries.GetMouseButtonDown(MouseButton::Left),
                          queries.GetMouseButtonUp(MouseButton::Left), queries.MousePosition());
    };
    const Vec2 point(40, 30);

    Fake::MouseDown(point);
    EXPECT_EQ(next(), std::tuple(true, false, point));
    EXPECT_EQ(next(), std::tuple(false, false, point));
    Fake::MouseUp(point);
    EXPECT_EQ(next(), std::tuple(false, true, point));
    EXPECT_EQ(next(), std::tuple(false, false, InputQueries::noPosition));

    Fake::MouseDown(point);
    Fake::LoseFocus();
    // The press is still seen for a frame before the cancel. The release then comes with no
    // position, so it lands on nothing.
    EXPECT_EQ(next(), std::tuple(true, false, point));
    EXPECT_EQ(next(), std::tuple(false, true, InputQueries::noPosition)) << "a cancel must click nothing";
}

} // namespace
} // namespace Engine
