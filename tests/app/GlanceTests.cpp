#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/easel/CareerStage.h"

namespace Marovane {
namespace {

class Glance : public Easel::CareerStage {
protected:
    static GameObject& Player() {
        return dynamic_cast<Component&>(*Inject::Get<IActorDictionary>()->FindActor(ActorId(1))).Owner();
    }

    static Transform& Head() {
        return *Player().FindChild("Model")->RequireComponent<Animator>().BoneTransform(HumanBone::Head);
    }

    /// In degrees, on the ground, between where the face points and the way to the point.
    static float FaceAwayFrom(Vec3 point) {
        const Vec3 face = Head().Forward() * Vec3(1, 0, 1);
        const Vec3 way = (point - Head().Position()) * Vec3(1, 0, 1);
        return glm::degrees(std::acos(glm::dot(glm::normalize(face), glm::normalize(way))));
    }
};

TEST_F(Glance, ThePainterLooksRoundAtAPigeonAheadAndBackWhenItHasGone) {
    const GameObject* glancing = Player().FindDescendant("Glance");
    ASSERT_NE(glancing, nullptr);
    const auto& glance = glancing->RequireComponent<RotationConstraint>();
    const Transform& body = Player().GetTransform();
    const Vec3 aheadOnTheRight = body.Position() + body.Forward() * 2.5f + body.Right() * 1.8f;
    Step(60);
    const float resting = FaceAwayFrom(aheadOnTheRight);
    EXPECT_LT(glance.weight, 0.05f);

    GameObject& pigeon = Assets::Load<Template>("town/Pigeon")->Instantiate({.position = aheadOnTheRight});
    Step(90);
    EXPECT_GT(glance.weight, 0.6f);
    EXPECT_LT(FaceAwayFrom(aheadOnTheRight), resting - 20.0f);

    pigeon.SetActive(false);
    Step(120);
    EXPECT_LT(glance.weight, 0.05f);
    EXPECT_NEAR(FaceAwayFrom(aheadOnTheRight), resting, 5.0f);
}

} // namespace
} // namespace Marovane
