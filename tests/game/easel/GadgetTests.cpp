/*
 * Plays the scene of the painter's gear through its switches and watches what follows: unpacking,
 * walking off, shaking, flying home and the weight of the painter's arm. The constructor opens an
 * offscreen window, registers the types and loads the scene, whose objects the helpers look up by
 * path under its Stage. Waits for an event have a limit in frames, so one that never comes fails
 * the test instead of hanging it.
 */
#include "app/RegisterTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigConstraint.h"
#include "engine/base/Text.h"
#include "engine/graphics/Graphics.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/os/Window.h"
#include "engine/ui/controls/Toggle.h"
#include "game/contracts/DeclareAliases.h"
#include "game/easel/popup/PaintingGadetPlacement.h"
#include "game/easel/poses/PaintingIKHandController.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Marovane::Easel {
namespace {

/// The scene of the painter's gear, switched from its screen.
class Gadgets : public EngineTest {
protected:
    Gadgets() {
        Window::Open(Window::Kind::Offscreen, {640, 360});
        RegisterAllTypes(Types());
        DeclareAliases();
        Scenes::Load("Gadgets");
        Step(2);
    }

    // The path has to exist, as the result is dereferenced as it is.
    static GameObject& Find(std::string_view path) { return *Scenes::FindObject("Stage")->FindChild(path); }
    static Toggle& Switch(std::string_view name) {
        return Find(fmt::format("Switches/{}", name)).RequireComponent<Toggle>();
    }
    static NavMeshAgent& Painter() { return Find("Painter").RequireComponent<NavMeshAgent>(); }

    // Looks through the layers in turn, since the state counts on whichever of them it plays.
    static bool IsUnpacking(const Animator& animator) {
        for (int layer = 0; layer < static_cast<int>(animator.Controller()->layers.size()); ++layer) {
            if (animator.StateName(layer) == "Unpack")
                return true;
        }
        return false;
    }

    /// Into the folder that MAROVANE_SHOTS names, if it names one.
    static void KeepPicture(const std::string& name) {
        // Drawing is turned on and a frame stepped even when no folder is named, so the test goes
        // through the same frames either way.
        Window::SkipDrawing(false);
        Step();
        if (const char* folder = std::getenv("MAROVANE_SHOTS"))
            std::ofstream(Path(folder) / (name + ".png"), std::ios::binary)
                << AsText(Graphics::Screenshot().EncodePng());
    }
};

TEST_F(Gadgets, ASetDownGadgetShakesAsThePainterWalksAwayAndThenFliesHomeSwitchingItselfOff) {
    GameObject& easel = Find("Gear/Easel");
    const Animator& shaker = easel.RequireComponent<Animator>();
    const Animator& painter = Find("Painter").RequireComponent<Animator>();
    EXPECT_FALSE(easel.IsActiveSelf());

    Switch("Easel").SetIsOn(true);
    Step(2);
    EXPECT_TRUE(IsUnpacking(painter)) << "no unpacking";
    EXPECT_EQ(Painter().speed, 0.0f) << "the painter walked off while unpacking";
    StepSeconds(1);
    EXPECT_TRUE(easel.IsActiveSelf());
    EXPECT_GT(Painter().speed, 0.0f);
    EXPECT_TRUE(Find("Gear/Framing").IsActiveSelf()) << "nothing frames the gadget that is down";
    KeepPicture("gadget-set-down");

    // Away along +x: a shake beyond four fifths of the greatest distance, and home beyond it.
    ASSERT_TRUE(Painter().SetDestination({10, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return shaker.GetBool("shake"); }, 600)) << "it never shook";
    // Four fifths of a greatest distance of 6 is 4.8.
    EXPECT_GT(glm::distance(easel.GetTransform().Position(), Painter().GetTransform().Position()), 4.8f);
    KeepPicture("gadget-shaking");
    // Nothing here turns the switch off, so finding it off shows that the gadget was recalled.
    ASSERT_TRUE(StepUntil([&] { return !Switch("Easel").IsOn(); }, 600)) << "it was never recalled";
    Step(12);
    EXPECT_FALSE(shaker.GetBool("shake"));
    KeepPicture("gadget-flying-home");
    const Transform& backpack = Find("Painter").FindDescendant("backpack")->GetTransform();
    // Starts at infinity so that the first distance measured replaces it.
    float nearest = infinity;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Measured before the check for the end, so the frame in which the easel is switched
            // off counts too.
            nearest = std::min(nearest, glm::distance(Find("Gear/Easel/Center").GetTransform().Position(),
                                                      backpack.Position()));
            return !easel.IsActiveSelf();
        },
        300))
        << "it never reached the backpack";
    // Being switched off is not enough: the easel must have come this close to the backpack first.
    EXPECT_LT(nearest, 0.3f);
    EXPECT_EQ(Find("Gear/Easel/Center").GetTransform().LocalScale(), Vec3(1.0f)) << "it stays shrunk";
}

TEST_F(Gadgets, HoldingASwitchOnUnpacksOnceAndTheArmWeighsInSmoothly) {
    const Animator& painter = Find("Painter").RequireComponent<Animator>();
    Switch("Table").SetIsOn(true);
    int unpackings = 0;
    bool wasUnpacking = false;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Counts only the frames in which unpacking begins, so one that lasts many frames adds 1,
        // and a repeat while the switch stays on would make 2.
        unpackings += IsUnpacking(painter) && !wasUnpacking;
        wasUnpacking = IsUnpacking(painter);
    }
    EXPECT_EQ(unpackings, 1);
    EXPECT_TRUE(Find("Gear/Table").IsActiveSelf());

    auto& hand = Find("Painter").RequireComponent<PaintingIKHandController>();
    const auto& reach = Find("Painter/Reach").RequireComponent<TwoBoneIKConstraint>();
    hand.armWeight = 1.0f;
    Step(3);
    // Three equal steps of 0.1 make 0.3. Closing a tenth of the remaining gap each frame would
    // give 0.271, outside the tolerance.
    EXPECT_NEAR(reach.weight, 0.3f, 0.001f) << "a tenth a frame";
    // Skips the gradual steps: a single frame takes the weight from 0.3 to 1.
    hand.activateForTesting = true;
    Step();
    EXPECT_EQ(reach.weight, 1.0f);
}

} // namespace
} // namespace Marovane::Easel
