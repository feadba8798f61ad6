/*
 * Checks a composite touch binding and a position processor by binding each to a probe action,
 * queueing fake device events and reading the action's value after the frames that Hear runs.
 */
#include "InputFixture.h"
#include "engine/input/actions/InputActionMap.h"

namespace Marovane::InputManagement {
namespace {

class CustomBindings : public InputFixture {
protected:
    InputAction& Bind(InputBinding binding) {
        InputAction& action = map.AddAction({.name = "Probe", .type = ActionType::PassThrough});
        action.AddBinding(std::move(binding));
        map.Enable();
        return action;
    }

    InputActionMap map{"Test"};
};

TEST_F(CustomBindings, ATouchCountsOnceItIsOldEnoughUnlessAnOlderOneBlocksIt) {
    const InputAction& action = Bind({.path = "CancelableTouch(delay=0.5)",
                                      .parts = {{.name = "primary", .path = "<Touchscreen>/touch1"},
                                                {.name = "blocking", .path = "<Touchscreen>/touch0"}}});
    const auto phaseAfter = [&](int frames) {
        Hear(frames);
        return action.ReadValue<TouchState>().phase;
    };

    Fake::FingerDown(1, {10, 10});
    Fake::FingerDown(2, {20, 20});
    // Both fingers land before the same frame, so neither is older. Forty frames on the value is
    // still None; it changes only with the move that follows.
    EXPECT_EQ(phaseAfter(40), TouchPhase::None);
    Fake::FingerMove(2, {30, 30});
    EXPECT_EQ(phaseAfter(1), TouchPhase::Moved);
    Fake::FingerUp(2, {30, 30});
    EXPECT_EQ(phaseAfter(2), TouchPhase::Ended);

    Fake::FingerDown(2, {20, 20});
    // Finger 1 has been down since the start, so it is now the older touch and blocks this one.
    EXPECT_EQ(phaseAfter(40), TouchPhase::Canceled);
    Fake::FingerUp(1, {10, 10});
    EXPECT_EQ(phaseAfter(2), TouchPhase::Canceled) << "the block outlasts the blocker";
}

TEST_F(CustomBindings, ALazyPositionTrailsByItsRadius) {
    const InputAction& action = Bind({.path = "<Mouse>/position", .processor = "LazyPosition(radius=0.1)"});
    Mouse& mouse = devices.GetMouse();

    // The radius is a tenth of the 1280-pixel width, 128: 640 drags the value to 640 - 128 = 512,
    // 500 is within reach and leaves it, and 100 pulls it to 100 + 128 = 228.
    for (const auto& [x, expected] : {std::pair(640.0f, 512.0f), {500.0f, 512.0f}, {100.0f, 228.0f}}) {
        mouse.Queue(mouse.position, Vec2(x, 0.0f));
        Hear();
        EXPECT_NEAR(action.ReadValue<Vec2>().x, expected, 0.01f);
    }
}

} // namespace
} // namespace Marovane::InputManagement
