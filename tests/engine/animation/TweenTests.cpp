/*
 * Checks that ease curves are continuous and that tweens write, chain and end as they should. The
 * tests start tweens on the fields of a Lamp and advance by frames of 1/60 s. Lamp derives from
 * Trackable, which lets a tween notice that its target is gone.
 */
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Lamp : Trackable {
    float level = 0.0f;
    Color color = Color::black;
};

using TweenTest = EngineTest;

TEST(Ease, NoCurveJumps) {
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto ease = static_cast<Ease>(entry.value);
        // Allows a slope of up to 30 over the unit range; Step jumps by design and is passed over.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.03f) << entry.name;
    }
}

TEST_F(TweenTest, ASequenceGoesOnFromWhereEachStepEndsAndCompletesOnce) {
    Lamp lamp;
    int completions = 0;
    const Tween tween = Tween::To(lamp, &Lamp::level, 8.0f, 1.0f)
                            .SetEase(Ease::InOutCubic)
                            .Then(Tween::To(lamp, &Lamp::level, 4.0f, 1.0f).SetEase(Ease::Linear))
                            .OnComplete([&] { ++completions; });
    Step(15);
    // A quarter of the way in, the cubic gives 4 * 0.25^3 = 0.0625 of 8.
    EXPECT_NEAR(lamp.level, 0.5f, 0.01f);
    Step(75);
    // Halfway from 8 to 4. A start value read when the tween was made, 0, would give 2.
    EXPECT_NEAR(lamp.level, 6.0f, 0.01f);
    Step(60);
    EXPECT_EQ(lamp.level, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, TheLaterWritesLastAndTheKilledOrOrphanedNeverComplete) {
    Lamp lamp;
    auto doomed = std::make_unique<Lamp>();
    const auto fail = [] { ADD_FAILURE(); };
    Tween::To(*doomed, &Lamp::level, 1.0f, 1.0f).OnComplete(fail);
    Tween::To(lamp, &Lamp::color, Color::red, 1.0f).SetId(&lamp).OnComplete(fail);
    Tween::To(lamp, &Lamp::color, Color::blue, 1.0f).SetId(&lamp);
    Tween::To(lamp, &Lamp::level, 1.0f, 1.0f);

    Step(30);
    // From here on a write by the first tween would touch freed memory.
    doomed.reset();
    Tween::KillAll(&lamp);
    Step(60);
    // At half time the default ease had covered three quarters, and killing left it there. Had red
    // written last, blue would be 0.
    EXPECT_NEAR(lamp.color.b, 0.75f, 0.01f);
    // This tween has no id, so killing by id passed it by.
    EXPECT_EQ(lamp.level, 1.0f);
}

} // namespace
} // namespace Engine
