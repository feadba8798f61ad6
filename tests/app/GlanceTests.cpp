/*
 * Checks that the player's head turns toward a pigeon that appears nearby, and back once the
 * pigeon is inactive. One shared routine reads both the constraint's weight and the angle of the
 * face before, during and after, so a weight that rises without moving the head still fails. The
 * first test runs it on the stage's own figure, the second after a launch with an avatar file and
 * a save that selects it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Folders.h"
#include "engine/base/Text.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/easel/CareerStage.h"
#include "support/FigurineVrm.h"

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
        // Height is dropped from both vectors, so a nod or a low target does not count. The angle
        // has no sign: it tells how far off the face is, not to which side.
        const Vec3 face = Head().Forward() * Vec3(1, 0, 1);
        const Vec3 way = (point - Head().Position()) * Vec3(1, 0, 1);
        return glm::degrees(std::acos(glm::dot(glm::normalize(face), glm::normalize(way))));
    }

    /// Puts a pigeon ahead on the right, and takes it away again.
    void ExpectAGlanceAndBack() {
        const GameObject* glancing = Player().FindDescendant("Glance");
        ASSERT_NE(glancing, nullptr);
        const auto& glance = glancing->RequireComponent<RotationConstraint>();
        const Transform& body = Player().GetTransform();
        // About 36 degrees off the body's heading, from atan(1.8 / 2.5): inside the 60 allowed at
        // rest, yet wide enough for a turn to take off 20.
        const Vec3 aheadOnTheRight = body.Position() + body.Forward() * 2.5f + body.Right() * 1.8f;
        Step(60);
        const float resting = FaceAwayFrom(aheadOnTheRight);
        EXPECT_LT(glance.weight, 0.05f);
        EXPECT_LT(resting, 60.0f) << "the face looks ahead";

        GameObject& pigeon =
            Assets::Load<Template>("town/Pigeon")->Instantiate({.position = aheadOnTheRight});
        Step(90);
        EXPECT_GT(glance.weight, 0.6f);
        EXPECT_LT(FaceAwayFrom(aheadOnTheRight), resting - 20.0f);

        pigeon.SetActive(false);
        Step(120);
        EXPECT_LT(glance.weight, 0.05f);
        EXPECT_NEAR(FaceAwayFrom(aheadOnTheRight), resting, 5.0f);
    }
};

TEST_F(Glance, ThePainterLooksRoundAtAPigeonAheadAndBackWhenItHasGone) {
    ExpectAGlanceAndBack();
}

TEST_F(Glance, SoDoesAModelOfThePlayersOwn) {
    const auto wear = [] {
        const Path avatars = Folders::PersistentData() / "Avatars";
        ASSERT_FALSE(Files().CreateFolders(avatars));
        ASSERT_FALSE(Files().WriteAll(avatars / "clay.vrm", FigurineVrm::Make(1, "Clay").Write()));
        // The number in selectedAvatar must be a key of the metadata, and that key's value the
        // name of the file written above.
        const std::string meta =
            R"({"meta":0,"lastOpenedSlot":0,"selectedAvatar":3,"selectedAvatarMetadata":{"3":"clay.vrm"}})";
        ASSERT_FALSE(Files().CreateFolders(Folders::PersistentData() / "Saves"));
        ASSERT_FALSE(Files().WriteAll(Folders::PersistentData() / "Saves/meta.json", AsBytes(meta)));
    };
    Launch([](SaveFileHandle slot) { return VenueFlow::Venue::NewGame(slot); }, std::nullopt, wear);
    // Stops as soon as the model is there; after 600 frames without it, the assertion below ends
    // the test.
    for (int frame = 0; frame < 600 && !Player().FindDescendant("Clay"); ++frame)
        Step();
    ASSERT_NE(Player().FindDescendant("Clay"), nullptr);

    ExpectAGlanceAndBack();
}

} // namespace
} // namespace Marovane
