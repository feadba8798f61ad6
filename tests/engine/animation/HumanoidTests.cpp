/*
 * Runs a humanoid clip on an imported figurine, from the model file to the drawn vertices. Each
 * parameter value makes one variant of the model, which is written, imported and added below a
 * body with an animator. An avatar made from the import maps its bones, and after one step the
 * test compares the bones with each other and then with the skinned mesh. This catches a skin that
 * stays behind although its bones have moved.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/FigurineVrm.h"

namespace Engine {
namespace {

class HumanoidTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    HumanoidTest() {
        RegisterGraphicsTypes(Types());
        RegisterAnimationTypes(Types());
    }

    /// Where the vertices that follow one bone are, in the world, as the renderer would draw them.
    static Vec3 CentreOfBone(SkinnedMeshRenderer& renderer, const ImportedModel& model,
                             const ImportedObjects& objects, const Transform& bone) {
        // The renderer gives its mesh for a camera, so each call makes one.
        const Camera& camera = GameObject::Create("Eye").AddComponent<Camera>();
        const MeshData& drawn = renderer.MeshFor(camera)->Data();
        const Skin& skin = *renderer.GetSkin();
        Vec3 sum{0};
        int count = 0;
        for (std::size_t vertex = 0; vertex < drawn.positions.size(); ++vertex) {
            // The vertex stores an index into the skin's joints, which the model maps to a node
            // and the import to an object. Only the first joint is looked at, without its weight,
            // so this suits vertices that mainly follow one bone.
            const int node = model.skins[0].joints[skin.joints[vertex][0]];
            if (&objects.nodes[node]->GetTransform() == &bone) {
                sum += drawn.positions[vertex];
                ++count;
            }
        }
        EXPECT_GT(count, 0);
        // The drawn positions are local to the renderer. The expectation above does not end the
        // function, so the divisor is kept at 1 or more when no vertex matched.
        return renderer.GetTransform().TransformPoint(sum / static_cast<float>(std::max(count, 1)));
    }
};

TEST_P(HumanoidTest, OurClipsMoveAnImportedFigurineAndItsSkinFollows) {
    // The model passes through its written form, so that the importer reads it as it would a file.
    const ModelImport imported = ImportModel(FigurineVrm::Make(GetParam()).Write());
    ASSERT_TRUE(imported) << imported.error;
    const ImportedModel& model = *imported.model;

    GameObject& body = SpawnYaml("{components: [!Animator {}], position: [3, 0, 0]}");
    const ImportedObjects objects = AddImportedModel(body, model, "Figure");
    auto& animator = body.RequireComponent<Animator>();
    // The avatar needs both the model and the objects made from it, so it can only follow the
    // import.
    animator.SetAvatar(MakeHumanoidAvatar(model, objects));
    animator.SetController(
        LoadYaml<AnimatorController>("!AnimatorController {states: {A: !AnimationClip {tracks: "
                                     "{LeftLowerArm: {rotation: [-90, 0, 0]}}}}}"));
    Step();

    // The arms of the T-pose hang, and the forearm that the clip bends points forward.
    const Transform& shoulder = *animator.BoneTransform(HumanBone::LeftUpperArm);
    const Transform& elbow = *animator.BoneTransform(HumanBone::LeftLowerArm);
    const Transform& hand = *animator.BoneTransform(HumanBone::LeftHand);
    EXPECT_LT(elbow.Position().y, shoulder.Position().y - 0.2f);
    // The body stands at x = 3 and its left side is towards -x.
    EXPECT_LT(elbow.Position().x, 3);
    EXPECT_GT(hand.Position().z, elbow.Position().z + 0.2f);
    EXPECT_NEAR(hand.Position().y, elbow.Position().y, 0.02f);

    auto& renderer = objects.root->FindDescendant("Body")->RequireComponent<SkinnedMeshRenderer>();
    // One step must have moved bones and skin alike, or the vertices would trail the hand.
    EXPECT_LT(glm::distance(CentreOfBone(renderer, model, objects, hand), hand.Position()), 1e-3f);

    // A blend shape moves the skinned vertices too.
    const Transform& head = *animator.BoneTransform(HumanBone::Head);
    const Vec3 still = CentreOfBone(renderer, model, objects, head);
    // No step follows, so the mesh must take up the new weight when it is next asked for.
    renderer.SetBlendShapeWeight(0, 100);
    EXPECT_NEAR(CentreOfBone(renderer, model, objects, head).y - still.y, 0.01f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Vrm, HumanoidTest, testing::Values(0, 1));

} // namespace
} // namespace Engine
