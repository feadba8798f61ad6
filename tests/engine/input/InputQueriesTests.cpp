#include "InputSystemFixture.h"
#include "engine/input/InputQueries.h"

namespace Engine {
namespace {

using Queries = InputSystemFixture;

// The arrows steer the UI as two axes, and Enter submits; a key that a tool presses and lets go within one
// frame counts as a press all the same.
TEST_F(Queries, TheArrowsAreAxesAndEnterSubmitsEvenWhenTappedWithinOneFrame) {
    InputQueries queries;
    const auto sampled = [&] {
        Update();
        queries.Sample();
    };

    sampled();
    Fake::KeyDown(SDL_SCANCODE_DOWN);
    sampled();
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), -1.0f);
    EXPECT_TRUE(queries.GetButtonDown("Vertical"));
    sampled();
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), -1.0f) << "held";
    EXPECT_FALSE(queries.GetButtonDown("Vertical")) << "down for one frame alone";

    Fake::KeyUp(SDL_SCANCODE_DOWN);
    Fake::KeyDown(SDL_SCANCODE_RIGHT);
    Fake::KeyUp(SDL_SCANCODE_RIGHT);
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    Fake::KeyUp(SDL_SCANCODE_RETURN);
    sampled();
    EXPECT_EQ(queries.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(queries.GetButtonDown("Horizontal"));
    EXPECT_TRUE(queries.GetButtonDown("Submit"));
    EXPECT_EQ(queries.GetAxisRaw("Vertical"), 0.0f);

    sampled();
    EXPECT_EQ(queries.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(queries.GetButtonDown("Submit"));
    EXPECT_FALSE(queries.GetButtonDown("Cancel")) << "Escape is the actions' alone";
}

} // namespace
} // namespace Engine
