/*
 * Checks the tube mesh that a cable builds for itself and the copies of a template that it hangs
 * along its sag. Spawn puts a cable 4 up and turned by 30 degrees, with the given fields, and the
 * tests compare its mesh with the centre line that PointAt returns. Hung things are looked at only
 * after a step has run.
 */
#include "WorldStage.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/world/props/HangingCable.h"

namespace Marovane::World {
namespace {

class HangingCables : public WorldStage {
protected:
    HangingCable& Spawn(const std::string& fields) {
        // The outer two of the three braces become the literal pair around the component's fields,
        // so an empty string gives {} and leaves the defaults.
        return SpawnYaml(fmt::format(
                             "{{position: [0, 4, 0], rotation: [0, 30, 0], components: [!MeshRenderer {{}}, "
                             "!HangingCable {{{}}}]}}",
                             fields))
            .RequireComponent<HangingCable>();
    }
};

TEST_F(HangingCables, ACableSagsBetweenItsEndsAlongTheWorldsAxes) {
    // Each length segment adds a ring, and each quad takes six indices: 10 segments of 6 sides
    // give 11 * 6 = 66 vertices and 10 * 6 * 6 = 360 indices.
    const struct {
        const char* name;
        int lengthResolution, circumferenceResolution;
        std::size_t vertices, indices;
    } cases[] = {
        {"one segment is a straight tube of two rings", 1, 6, 12, 36},
        {"a hexagonal tube, closed all round", 10, 6, 66, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& cable = Spawn(fmt::format("lengthResolution: {}, circumferenceResolution: {}",
                                        c.lengthResolution, c.circumferenceResolution));
        const MeshData& mesh = cable.CableMesh()->Data();
        EXPECT_EQ(mesh.positions.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), c.indices);
        EXPECT_EQ(mesh.normals.size(), c.vertices);
        // The object was spawned with a turn of 30 degrees, so the cable must have cleared it.
        EXPECT_EQ(cable.GetTransform().Rotation(), noRotation);
        EXPECT_EQ(cable.Owner().RequireComponent<MeshRenderer>().SharedMesh().get(), cable.CableMesh());

        // Every vertex is a thickness away from the centre line, and faces away from it.
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 vertex = mesh.positions[i];
            // The cable runs from x = 3 down to x = -3, so a vertex at x = 0 belongs to the centre
            // point at 0.5. Leaving x at zero works because the rings stand square to the x axis,
            // not to the sagging line.
            const Vec3 outwards(0.0f, vertex.y - cable.PointAt((3.0f - vertex.x) / 6.0f).y, vertex.z);
            EXPECT_NEAR(glm::length(outwards), 0.04f, 0.005f);
            EXPECT_GT(glm::dot(mesh.normals[i], outwards), 0.0f);
        }
    }
    EXPECT_NEAR(Spawn("").PointAt(0.5f).y, -1.0f, 1e-5f) << "a unit below the straight line at the middle";
}

TEST_F(HangingCables, ThingsHangOnTheirOwnCopiesAndTheTemplateStaysAsItWas) {
    auto& cable =
        SpawnYaml("{position: [0, 4, 0], components: [!MeshRenderer {}, !HangingCable {hangingObjCount: 1, "
                  "hangingObjectScale: 2, hangingObject: town/Props/Lantern}]}")
            .RequireComponent<HangingCable>();
    Step();
    ASSERT_EQ(cable.HangingPositions().size(), 1u);
    EXPECT_NEAR(cable.HangingPositions()[0].y, -1.0f, 1e-5f) << "at the lowest point of the sag";

    HangingRopePoint& point = cable.HungThings().at(0);
    ASSERT_TRUE(point.Copy());
    EXPECT_TRUE(point.Copy()->Parent() == &cable.Owner());
    EXPECT_EQ(point.Copy()->GetTransform().LocalScale(), Vec3(2.0f));
    // The cable's own height of 4 and the sag of -1 put the copy at 3.
    EXPECT_EQ(point.Copy()->GetTransform().Position(), Vec3(0, 3, 0));

    point.HideObject();
    EXPECT_FALSE(point.Copy()->IsActiveSelf());
    const GameObject& original = cable.hangingObject->Root();
    EXPECT_EQ(original.GetTransform().LocalScale(), Vec3(1.0f)) << "the template is shared";
    EXPECT_TRUE(original.IsActiveSelf());

    auto& bare = Spawn("hangingObjCount: 3");
    Step();
    EXPECT_TRUE(bare.HangingPositions().empty()) << "nothing to hang without a template";
    EXPECT_TRUE(bare.HungThings().empty());
}

} // namespace
} // namespace Marovane::World
