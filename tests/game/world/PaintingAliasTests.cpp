#include "WorldStage.h"
#include "engine/graphics/Renderer.h"
#include "game/activation/Activator.h"
#include "game/world/props/PaintingAlias.h"

namespace Marovane::World {
namespace {

class PaintingAliases : public WorldStage {};

// Nothing here makes the canvas's material: there is no cache of paintings to make it.
TEST_F(PaintingAliases, OneWhoseMaterialNeverComesStaysHidden) {
    GameObject& frame = SpawnYaml(R"(
components:
  - !MeshRenderer {}
  - !PaintingAlias {painting: items/Canvases/Landscape, materialQuality: Full}
)");
    BeginCareer();
    Activation::Activator::ManualUpdate();
    Step(3);
    EXPECT_FALSE(frame.RequireComponent<Renderer>().IsEnabled());
}

} // namespace
} // namespace Marovane::World
