/*
 * Renders small studios and reads back the middle pixel of the photographs to see what stood
 * before the camera. A board asks for its style when it is spawned and gives it back when switched
 * off; the generator takes one photograph a frame, so the tests advance with Step and count
 * frames. Requests are counted by style, and a test that calls Request itself has to balance it
 * with Release. A separate generation photographs its variants for groups of boards, and starts
 * anew when its object is switched off and on.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/RegisterTypes.h"
#include "game/gallery/RegisterTypes.h"
#include "game/gallery/posters/PosterGenerators.h"
#include "support/ItemsTest.h"

namespace Marovane::Galleries {
namespace {

/// Wears whichever avatar a test asks for.
class TestAvatars final : public InjectBehaviour, public IPlayerAvatarSelection {
public:
    // Tests write this field directly and no event goes with it, so a change is noticed only by
    // asking Current again.
    std::uint32_t current = 1;

    static void Describe(TypeBuilder<TestAvatars>& type) { type.Field("current", &TestAvatars::current); }

    AvatarSelectionId Current() const override { return AvatarSelectionId(current); }
    void RegisterAvatar(AvatarSelectionId, IAvatar&) override {}
    void DeregisterAvatar(AvatarSelectionId, IAvatar&) override {}
    std::shared_ptr<AvatarSelectionYieldInstruction> LoadAvatar(AvatarSelectionId,
                                                                std::shared_ptr<IBlackboard>) override {
        return nullptr;
    }
    std::shared_ptr<YieldInstruction> LoadDefaultAvatar() override { return nullptr; }

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IPlayerAvatarSelection>(this); }
};

// A quad of one colour, facing a camera at the origin that looks along +z.
constexpr const char* quad =
    "components: [!MeshRenderer {{mesh: painting/canvases/Square/Mesh, materials: [{0}, {0}]}}]";

// Built from the inside out: each format turns its own doubled braces into single ones, and text
// passed in as an argument is not searched for braces again. A smaller z is nearer the camera and
// covers what lies behind it.
std::string Quad(const std::string& name, const std::string& color, float z) {
    return fmt::format(
        "{{name: {}, position: [0, 0, {}], scale: 8, {}}}", name, z,
        fmt::format(
            fmt::runtime(quad),
            fmt::format("!Material {{shader: shaders/Unlit.shader, colors: {{_BaseColor: {}}}}}", color)));
}

/// The colour in the middle of a texture, as red, green or blue, whichever is strongest.
char Hue(const Ref<Texture>& texture) {
    const Bitmap picture = Graphics::ReadPixels(texture);
    const Color32 middle = picture.At(picture.Width() / 2, picture.Height() / 2);
    // Ties fall through, so white or grey ends as 'b'. An untinted white quad can therefore not
    // pass for red or green.
    if (middle.r > middle.g && middle.r > middle.b)
        return 'r';
    return middle.g > middle.b ? 'g' : 'b';
}

// Goes through the current material on each call, so a texture swapped inside the same material is
// noticed.
Ref<Texture> PhotographOf(const Renderer& renderer) {
    return renderer.SharedMaterial()->GetTexture("_BaseMap");
}

class Posters : public Items::ItemsTest {
protected:
    Posters() {
        // The types have to be known before any YAML names them, which is why the avatars are
        // spawned last.
        Types().Add<TestAvatars>();
        Actors::RegisterTypes(Types());
        RegisterTypes(Types());
        avatars = &SpawnYaml("components: [!TestAvatars {}]").RequireComponent<TestAvatars>();
    }

    /// A studio of three styles: a blue backdrop, and a red standard model or a green guest in front of it.
    MonoPosterGenerator& SpawnGenerator() {
        // Both models stand 2 away and the backdrop 3, so the middle pixel is red or green when a
        // model is shown and blue when neither is. The guest is meant for avatar 2, while the
        // fixture starts with 1.
        GameObject& studio = SpawnYaml(fmt::format(R"(
components:
  - !MonoPosterGenerator
    posterVariants:
      - !PosterVariant {{style: !PosterStyle {{id: 1}}}}
      - !PosterVariant {{style: !PosterStyle {{id: 2}}}}
      - !PosterVariant {{style: !PosterStyle {{id: 3}}}}
    outputTextureFormat: !RenderTextureConfig {{textureSettings: {{width: 16, height: 16, depthBufferBits: 24}}}}
    sourceMaterial: !Material {{shader: shaders/Unlit.shader}}
    studio:
      cam: Eye:Camera
      defaultModel: Set/Standard
      halvoModel: Set/Guest
      halvoAvatar: !AvatarSelection {{id: 2}}
children:
  - {{name: Eye, components: [!Camera {{clear: Color}}]}}
  - name: Set
    children: [{}, {}, {}]
)",
                                                   Quad("Standard", "FF0000", 2), Quad("Guest", "00FF00", 2),
                                                   Quad("Backdrop", "0000FF", 3)));
        // The set is hidden but for the moment of a photograph; the camera is not part of it.
        GameObject& eye = *studio.FindChild("Eye");
        eye.SetParent(nullptr);
        eye.SetActive(true);
        return studio.RequireComponent<MonoPosterGenerator>();
    }

    // The board begins with the renderer's own default material, which the tests treat as blank.
    static MeshRenderer& SpawnPoster(std::uint32_t style) {
        return SpawnYaml(fmt::format("components: [!MeshRenderer {{mesh: painting/canvases/Square/Mesh}}, "
                                     "!PosterTarget {{style: !PosterStyle {{id: {}}}}}]",
                                     style))
            .RequireComponent<MeshRenderer>();
    }

    TestAvatars* avatars = nullptr;
};

TEST_F(Posters, EveryPosterGetsItsStyleOnceTheGeneratorHasComeToIt) {
    IPosterGenerator& generator = SpawnGenerator();
    // Four boards but three styles: the first is wanted twice and takes a single turn.
    std::vector<MeshRenderer*> posters{&SpawnPoster(1), &SpawnPoster(2), &SpawnPoster(3), &SpawnPoster(1)};
    // This one material stands for blank on all four boards, which relies on new renderers
    // starting out with the same one.
    const Ref<Material> blank = posters[0]->SharedMaterial();

    // One photograph a frame, however many boards asked.
    Step();
    EXPECT_NE(posters[0]->SharedMaterial(), blank);
    EXPECT_EQ(posters[0]->SharedMaterial(), posters[3]->SharedMaterial());
    EXPECT_EQ(posters[2]->SharedMaterial(), blank);
    // Two frames for the remaining styles and one to spare.
    Step(3);
    for (const MeshRenderer* poster : posters) {
        ASSERT_NE(poster->SharedMaterial(), blank) << "a board stopped waiting";
        EXPECT_EQ(Hue(PhotographOf(*poster)), 'r');
    }

    // A board that comes later wears the photograph at once; the last of a style to go frees it.
    MeshRenderer& late = SpawnPoster(2);
    EXPECT_EQ(late.SharedMaterial(), posters[1]->SharedMaterial());
    // Two boards show style 1 and this request makes three. The release and the first board's
    // leaving bring that to one, so the next Request finds the same waitable. After its Release
    // and the last board's leaving the count is zero, and asking again has to make a new one. A
    // forgotten Release would keep the style alive and fail the last check.
    const WaitablePtr<PosterMaterial> first = generator.Request(PosterStyleId(1));
    generator.Release(PosterStyleId(1));
    posters[0]->Owner().SetActive(false);
    EXPECT_EQ(generator.Request(PosterStyleId(1)), first) << "another board still shows it";
    generator.Release(PosterStyleId(1));
    posters[3]->Owner().SetActive(false);
    EXPECT_NE(generator.Request(PosterStyleId(1)), first) << "the style was kept after its last release";
}

TEST_F(Posters, AStyleReleasedBeforeItsTurnIsNotPhotographed) {
    IPosterGenerator& generator = SpawnGenerator();
    // All three requests, and the release of the second, happen before a frame has passed, so no
    // photograph has been taken when style 2 is dropped.
    const WaitablePtr<PosterMaterial> kept = generator.Request(PosterStyleId(1));
    const WaitablePtr<PosterMaterial> dropped = generator.Request(PosterStyleId(2));
    generator.Release(PosterStyleId(2));
    const WaitablePtr<PosterMaterial> unknown = generator.Request(PosterStyleId(9));
    Step(4);

    EXPECT_TRUE(kept->IsDone() && !kept->IsCancelled());
    // A dropped style and one that no variant has end alike: done, cancelled and resolving to
    // null. IsDone alone does not tell a photograph from a refusal, so a waiter has to look at
    // IsCancelled too.
    for (const auto& waitable : {dropped, unknown}) {
        EXPECT_TRUE(waitable->IsDone());
        EXPECT_TRUE(waitable->IsCancelled());
        EXPECT_EQ(waitable->Resolve(), nullptr);
    }

    // Asked for again, it is a new request, photographed in its own turn.
    const WaitablePtr<PosterMaterial> again = generator.Request(PosterStyleId(2));
    EXPECT_NE(again, dropped);
    // One frame is enough because no other style is waiting.
    Step();
    EXPECT_TRUE(again->IsDone() && !again->IsCancelled());
}

TEST_F(Posters, AChangeOfAvatarRephotographsOneStyleAFrame) {
    SpawnGenerator();
    std::vector<MeshRenderer*> posters{&SpawnPoster(1), &SpawnPoster(2), &SpawnPoster(3)};
    Step(5);
    // Reads the textures afresh on each call, so the count follows the photographs as they are
    // replaced.
    const auto guests = [&] {
        return std::ranges::count_if(posters,
                                     [](const MeshRenderer* p) { return Hue(PhotographOf(*p)) == 'g'; });
    };
    ASSERT_EQ(guests(), 0);

    const Ref<Material> material = posters[0]->SharedMaterial();
    avatars->current = 2;
    // The change puts all three styles out of date at once, yet a frame replaces one photograph,
    // so the green ones go 1, 2, 3.
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(guests(), frame);
    }
    EXPECT_EQ(posters[0]->SharedMaterial(), material) << "boards keep their material";
}

TEST_F(Posters, EachVariantOfAGenerationShowsItsOwnPhotograph) {
    // The white backdrop takes on the colour of a variant for its photograph, so the colour read
    // back tells which variant a board was given. The boards hang at a height of 100, out of the
    // camera's view. The third variant has no group to go to, which costs one line in the log and
    // does not stop the other two.
    GameObject& set = SpawnYaml(fmt::format(R"(
components:
  - !PosterGeneration
    posterVariants: [!PosterVariant {{color: FF0000}}, !PosterVariant {{color: 00FF00}}, !PosterVariant {{}}]
    posterVariantGroup: [Red:PosterGroup, Green:PosterGroup]
    targetMaterial: !Material {{shader: shaders/Unlit.shader}}
    descriptor: {{width: 16, height: 16}}
    firstDelay: 0
    studio: {{cam: Eye:Camera, highlightColor: Backdrop:MeshRenderer}}
children:
  - {{name: Eye, components: [!Camera {{clear: Color}}]}}
  - {}
  - {{name: Red, position: [0, 100, 0], children: [{}], components: [!PosterGroup {{posters: [RedPoster:MeshRenderer]}}]}}
  - {{name: Green, position: [0, 100, 0], children: [{}],
      components: [!PosterGroup {{posters: [GreenPoster:MeshRenderer]}}]}}
)",
                                            Quad("Backdrop", "FFFFFF", 3), Quad("RedPoster", "FFFFFF", 0),
                                            Quad("GreenPoster", "FFFFFF", 0)));
    const auto& generation = set.RequireComponent<PosterGeneration>();
    const MeshRenderer& red = *set.FindChild("Red")->GetComponentInChildren<MeshRenderer>();
    const MeshRenderer& green = *set.FindChild("Green")->GetComponentInChildren<MeshRenderer>();

    // Lets the generation begin before it is asked whether it is still loading.
    Step();
    ASSERT_TRUE(StepUntil([&] { return !generation.IsLoading(); }));
    EXPECT_EQ(log.Take(LogLevel::Info, "Warning: this poster is missing a corresponding group"), 1);
    EXPECT_EQ(Hue(PhotographOf(red)), 'r');
    EXPECT_EQ(Hue(PhotographOf(green)), 'g');

    // Each run makes new photographs, and lets go of the last.
    const std::weak_ptr<const Texture> old = PhotographOf(red);
    set.SetActive(false);
    set.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return PhotographOf(red) != old.lock(); }));
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(Hue(PhotographOf(red)), 'r');
}

} // namespace
} // namespace Marovane::Galleries
