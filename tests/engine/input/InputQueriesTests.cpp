#include "InputSystemFixture.h"
#include "engine/input/InputQueries.h"

namespace Engine {
namespace {

class Queries : public InputSystemFixture {
protected:
    /// Reads the devices' events into a frame, and the queries from it.
    void Sampled() {
        Update();
        queries.Sample();
    }

    InputQueries queries;
};

// The arrows steer the UI as two axes, and Enter submits; a key that a tool presses and lets go within one
// frame counts as a press all the same.
TEST_F(Queries, TheArrowsAreAxesAndEnterSubmitsEvenWhenTappedWithinOneFrame) {
    Sampled();
    Fake::KeyDown(SDL_SCANCODE_DOWN);
    Sampled();
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), -1.0f);
    EXPECT_TRUE(queries.GetButtonDown("Vertical"));
    Sampled();
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), -1.0f) << "held";
    EXPECT_FALSE(queries.GetButtonDown("Vertical")) << "down for one frame alone";

    Fake::KeyUp(SDL_SCANCODE_DOWN);
    Fake::KeyDown(SDL_SCANCODE_RIGHT);
    Fake::KeyUp(SDL_SCANCODE_RIGHT);
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    Fake::KeyUp(SDL_SCANCODE_RETURN);
    Sampled();
    EXPECT_EQ(queries.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(queries.GetButtonDown("Horizontal"));
    EXPECT_TRUE(queries.GetButtonDown("Submit"));
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), 0.0f);

    Sampled();
    EXPECT_EQ(queries.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(queries.GetButtonDown("Submit"));
    EXPECT_FALSE(queries.GetButtonDown("Cancel")) << "Escape is the actions' alone";
}

/// A pointer that the pad drives, as a target's virtual mouse is.
class PadPointer final : public InputDevice {
public:
    PadPointer() : InputDevice("Pad Pointer") {}
    bool IsFedByGamepad() const override { return true; }
};

// The left stick steers the UI as the arrows do, past its dead zone, and the east button submits; a stick that
// leans a little off its line presses one axis alone. While a device that the pad feeds is enabled, the stick and
// the button are that device's.
TEST_F(Queries, TheLeftStickIsTheAxesAndTheEastButtonSubmitsUnlessAPointerHoldsThePad) {
    Fake::Controller controller;
    Sampled();

    struct Lean {
        Vec2 stick;
        Vec2 axes;
        bool horizontalDown;
        bool verticalDown;
    };
    const std::vector<Lean> leans = {
        {{0.2f, 0.0f}, {0.0f, 0.0f}, false, false},     // Within the dead zone.
        {{0.0f, -0.925f}, {0.0f, -1.0f}, false, true},  // Fully down.
        {{0.0f, -0.925f}, {0.0f, -1.0f}, false, false}, // Held: down for one frame alone.
        {{0.0f, 0.0f}, {0.0f, 0.0f}, false, false},
        {{0.8f, 0.1f}, {0.88f, 0.11f}, true, false}, // Right, a little high.
        {{0.0f, 0.0f}, {0.0f, 0.0f}, false, false},
        {{0.4f, 0.0f}, {0.14f, 0.0f}, false, false}, // Leaning, not pressed.
        {{0.9f, 0.0f}, {1.0f, 0.0f}, true, false},
        {{-0.9f, 0.0f}, {-1.0f, 0.0f}, true, false}, // Straight over to the other side.
        {{-0.9f, 0.9f}, {-0.71f, 0.71f}, false, true},
    };
    for (const Lean& lean : leans) {
        controller.SetLeftStick(lean.stick);
        Sampled();
        SCOPED_TRACE(testing::Message() << lean.stick.x << ", " << lean.stick.y);
        EXPECT_NEAR(queries.GetAxisRaw("Horizontal"), lean.axes.x, 0.01f);
        EXPECT_NEAR(queries.GetAxisRaw("Vertical"), lean.axes.y, 0.01f);
        EXPECT_EQ(queries.GetButtonDown("Horizontal"), lean.horizontalDown);
        EXPECT_EQ(queries.GetButtonDown("Vertical"), lean.verticalDown);
    }

    // A flick, let go and pushed again between two frames, is pressed again.
    controller.SetLeftStick({0.0f, 0.0f});
    SDL_PumpEvents();
    controller.SetLeftStick({-0.9f, 0.9f});
    Sampled();
    EXPECT_TRUE(queries.GetButtonDown("Horizontal"));
    EXPECT_TRUE(queries.GetButtonDown("Vertical"));
    Sampled();
    EXPECT_FALSE(queries.GetButtonDown("Horizontal")) << "held";

    controller.SetLeftStick({0.0f, 0.0f});
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Sampled();
    EXPECT_TRUE(queries.GetButtonDown("Submit"));
    controller.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Sampled();
    EXPECT_FALSE(queries.GetButtonDown("Submit")) << "held";
    EXPECT_FALSE(queries.GetButtonDown("Cancel")) << "the south button is the actions' alone";
    controller.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, false);
    Sampled();

    input.AddDevice<PadPointer>();
    controller.SetLeftStick({0.9f, 0.0f});
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Sampled();
    EXPECT_EQ(queries.GetAxisRaw("Horizontal"), 0.0f) << "the pointer's";
    EXPECT_FALSE(queries.GetButtonDown("Horizontal"));
    EXPECT_FALSE(queries.GetButtonDown("Submit"));

    input.FindDevice<PadPointer>()->SetEnabled(false);
    Sampled();
    EXPECT_TRUE(queries.GetButtonDown("Horizontal")) << "given back, still leaning";
    EXPECT_FALSE(queries.GetButtonDown("Submit")) << "pressed while it was the pointer's";
}

// A hasty player who presses Enter with Escape, or the east button with the south one, is going back: the screen
// that closes must not also be pressed. Either press alone in the next frame submits again.
TEST_F(Queries, ASubmitInTheFrameOfAStepBackIsNone) {
    Fake::Controller controller;
    Sampled();

    Fake::KeyDown(SDL_SCANCODE_ESCAPE);
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    Sampled();
    EXPECT_FALSE(queries.GetButtonDown("Submit")) << "with Escape";
    Fake::KeyUp(SDL_SCANCODE_ESCAPE);
    Fake::KeyUp(SDL_SCANCODE_RETURN);
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    Sampled();
    EXPECT_TRUE(queries.GetButtonDown("Submit")) << "Enter alone";
    Fake::KeyUp(SDL_SCANCODE_RETURN);

    controller.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Sampled();
    EXPECT_FALSE(queries.GetButtonDown("Submit")) << "with the south button";
    controller.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, false);
    Sampled();
    controller.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Sampled();
    EXPECT_TRUE(queries.GetButtonDown("Submit")) << "the east button alone";
}

} // namespace
} // namespace Engine
