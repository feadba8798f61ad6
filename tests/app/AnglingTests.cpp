/*
 * Checks, on a rig stepped through 480 frames, that the fishing line joins the rod's tip to the
 * float and sags, while the float drifts and the tip dips within bounds.
 */
#include "engine/graphics/effects/LineRenderer.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

namespace Marovane {
namespace {

class Angling : public EngineTest {
protected:
    Angling() {
        StageTheGame();
        rig = &SpawnYaml("{template: town/Angling}");
        Step();
    }

    Transform& Part(const char* path) const { return rig->FindChild(path)->GetTransform(); }

    GameObject* rig = nullptr;
};

TEST_F(Angling, TheLineHangsFromTheRodsTipToTheBobbingFloat) {
    const auto& line = rig->FindChild("Line")->RequireComponent<LineRenderer>();
    const Vec3 floatAtRest = Part("Float").Position();

    float furthestDrift = 0;
    float lowestTipDip = 0;
    const float tipAtRest = Part("Rod/Tip").Position().y;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        // Stops the test when it fails, where the checks below let it go on, because they read the
        // points at both ends and in the middle.
        ASSERT_GE(line.points.size(), 3u);
        EXPECT_LT(glm::distance(line.points.front(), Part("Rod/Tip").Position()), 1e-4f);
        EXPECT_LT(glm::distance(line.points.back(), Part("Float/Eye").Position()), 1e-4f);

        const Vec3 middle = line.points[line.points.size() / 2];
        const Vec3 straight = (line.points.front() + line.points.back()) * 0.5f;
        // The middle point must hang more than 0.2 below halfway between the ends; on a taut, even
        // line the two would agree.
        EXPECT_LT(middle.y, straight.y - 0.2f) << "the line sags";

        furthestDrift = std::max(furthestDrift, glm::distance(Part("Float").Position(), floatAtRest));
        // Downward counts as positive: a tip going from 2.0 to 1.9 dips by 0.1, and the deepest
        // dip is kept.
        lowestTipDip = std::max(lowestTipDip, tipAtRest - Part("Rod/Tip").Position().y);
    }

    EXPECT_GT(furthestDrift, 0.005f) << "the float rides the waves";
    EXPECT_LT(furthestDrift, 0.15f) << "and stays where it was cast";
    EXPECT_GT(lowestTipDip, 0.05f) << "something nibbles once in a while";
    EXPECT_LT(lowestTipDip, 0.5f);
}

} // namespace
} // namespace Marovane
