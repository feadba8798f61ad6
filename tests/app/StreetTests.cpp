/*
 * Steps a loaded scene until it settles, then requires five more drawn frames to allocate nothing.
 */
#include "app/RegisterTypes.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Marovane {
namespace {

using Street = EngineTest;

TEST_F(Street, ASteadyFrameAllocatesNothing) {
    Window::Open(Window::Kind::Offscreen, {320, 180});
    RegisterAllTypes(Types());
    Scenes::Load("Street");
    Window::SkipDrawing(true);
    StepSeconds(3);
    Window::SkipDrawing(false);
    // Drawing has just resumed, so whatever the first drawn frames allocate falls before the
    // counter exists.
    Step(20);

    const AllocationCounter allocations;
    Step(5);
    EXPECT_EQ(allocations.Count(), 0u);
    // Without this, a scene that drew nothing could pass.
    EXPECT_GT(Graphics::Statistics().triangles, 10'000);
}

} // namespace
} // namespace Marovane
