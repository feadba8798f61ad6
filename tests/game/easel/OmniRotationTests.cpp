/*
 * Spawns a small phone painting screen from YAML and checks that its holder takes the turn of a
 * rotation control. The fixture registers the types before the scene text names them, and the text
 * wires the components together by object name. Switch runs the spawner's coroutine, and the test
 * then compares the holder with the control and looks at whether the joystick is active.
 */
#include "app/RegisterTypes.h"
#include "engine/os/Window.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/easel/screens/OmniDirRotationMobile.h"
#include "support/EngineTest.h"

namespace Marovane::Easel {
namespace {

/// Stands for a painting on the phone's panel, lying flat or upright.
class StandIn final : public Component, public IParentable, public IPrimaryAxis {
public:
    bool isVertical = false;

    static void Describe(TypeBuilder<StandIn>&) {}

    void SetParent(Transform* parent) override { Owner().SetParent(parent ? &parent->Owner() : nullptr); }
    bool IsVertical() const override { return isVertical; }
};

class OmniRotation : public EngineTest {
protected:
    OmniRotation() {
        Window::Open(Window::Kind::Offscreen);
        Window::SkipDrawing(true);
        RegisterAllTypes(Types());
        Types().Add<StandIn>();
        DeclareAliases();

        // Base is turned as well as Turn, so the control's world and local rotations differ and
        // the two comparisons cannot stand in for each other. Stick starts inactive, so finding it
        // active later shows that the switch did it.
        SpawnYaml(R"(name: Screen
template: ui/Screen
components: [!PaintingInterfaceMobileCanvas {spawner: Panel}]
children:
  - name: Panel
    rect: {size: 400}
    components:
      - !PaintingPanelMobileSpawner {canvasContainer: Holder}
      - !OmniDirRotationMobile {mobilePaintingSpawner: Panel, canvasContainer: Holder, omniRotY: Turn, rotaterJoystick: Stick}
    children:
      - {name: Window, rect: {}, children: [{name: Pivot, rect: {}, children: [{name: Holder, rect: {}}]}]}
  - {name: Base, rotation: [0, 0, 10], children: [{name: Turn, rotation: [20, 30, 0]}]}
  - {name: Stick, active: false})");
        painting = &SpawnYaml("{name: Painting, components: [!StandIn {}]}").RequireComponent<StandIn>();
        Step();
    }

    static GameObject& Find(std::string_view name) { return *Scenes::FindObject(name, Inactive::Include); }

    void Switch(bool omniDirectional) {
        auto& spawner = Find("Panel").RequireComponent<PaintingPanelMobileSpawner>();
        spawner.StartCoroutine(spawner.SwitchCanvasMobile(painting, omniDirectional));
        Step(2);
    }

    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 for
    // equal turns; its absolute value covers both.
    static void ExpectSameTurn(Quat actual, Quat expected) {
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
    }

    StandIn* painting = nullptr;
};

TEST_F(OmniRotation, AFreelyTurningPaintingFollowsTheControlWhichShowsOnlyThen) {
    const Transform& holder = Find("Holder").GetTransform();
    const Transform& turn = Find("Turn").GetTransform();

    Switch(true);
    EXPECT_TRUE(Find("Stick").IsActiveSelf());
    ExpectSameTurn(holder.Rotation(), turn.Rotation());

    // An upright panel lies a quarter turn round the view.
    Find("Panel").RequireComponent<PaintingPanelMobileSpawner>().SetVertical(true);
    // The holder must follow a change of the panel's orientation without another switch.
    Step();
    const Quat quarter = glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
    ExpectSameTurn(holder.LocalRotation(),
                   quarter * Find("Base").GetTransform().LocalRotation() * turn.LocalRotation());

    // Hidden once as the painting stops turning, and not again: whoever shows it later is not overruled.
    Switch(false);
    EXPECT_FALSE(Find("Stick").IsActiveSelf());
    Find("Stick").SetActive(true);
    Step(3);
    EXPECT_TRUE(Find("Stick").IsActiveSelf());
}

} // namespace
} // namespace Marovane::Easel
