/*
 * Exercises the VRoid calls against a local folder of avatar files and against a debug account
 * made of pictures. The local tests write their models into the Avatars folder, build the module
 * with a page size, and then list, fetch portraits or load. Some answers come at once, others
 * through operations that Await sees to their end. Several refusals are checked twice, by the
 * result code and by the line left in the log.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/base/Folders.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scenes.h"
#include "framework/platform/vroid/VRoidModules.h"
#include "support/FigurineVrm.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Platform {
namespace {

using namespace Services;
using enum ServiceResultCode;

class VRoidTest : public ServicesFixture {
protected:
    VRoidTest() {
        RegisterGraphicsTypes(Types());
        RegisterAnimationTypes(Types());
    }

    // Both file calls return something that is true on failure, hence ASSERT_FALSE. A failed
    // assertion leaves only this helper, so the calling test would carry on without its model.
    static void PutModel(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const Path folder = Folders::PersistentData() / "Avatars";
        ASSERT_FALSE(Files().CreateFolders(folder));
        ASSERT_FALSE(Files().WriteAll(folder / name, bytes));
    }

    // The number of models per poll is the page size of the listing: with 2, three models come as
    // a page of two and a page of one.
    void BuildLocal(int modelsPerPoll) {
        VRoidServiceModule module;
        module.tabYours = LocalizedString("vroid-tab-yours", "Yours");
        module.modelsPerPoll = modelsPerPoll;
        Build(module);
    }

    static std::vector<std::string> Ids(const DataFetchRequest<VRoidModelInfoList>& page) {
        std::vector<std::string> ids;
        for (const VRoidModelInfo& info : page.BestData().modelInfo)
            ids.push_back(info.id);
        return ids;
    }
};

TEST_F(VRoidTest, WithoutTheServiceEveryCallAnswersDisabled) {
    EXPECT_FALSE(VRoid::IsInitialized());
    EXPECT_EQ(VRoid::IsLoggedOn().ResultCode(), Disabled);
    EXPECT_EQ(VRoid::ListModels({}).RelevantCode(), Disabled);
    EXPECT_EQ(VRoid::LoadModel("a.vrm")->Result().ResultCode(), Disabled);
    EXPECT_EQ(VRoid::Disconnect(), Disabled);
    EXPECT_EQ(VRoid::ReleaseModelPortrait({}), Disabled);
}

TEST_F(VRoidTest, TheAvatarsFolderIsTheAccountPageByPageWithEachModelsPortrait) {
    PutModel("b-plaster.vrm", FigurineVrm::Make(1, "Plaster").Write());
    PutModel("a-clay.vrm", FigurineVrm::Make(0, "Clay").Write());
    // Eight bytes are too few for the twelve of a binary glTF header, so this file can be listed
    // by its name but not read as a model.
    PutModel("c-broken.vrm", {'g', 'l', 'T', 'F', 2, 0, 0, 0});
    PutModel("notes.txt", {'h', 'i'});
    BuildLocal(2);

    // Until it has started, only loading, the listings and signing out answer.
    EXPECT_EQ(VRoid::IsLoggedOn().ResultCode(), Failure);
    EXPECT_EQ(VRoid::ListModels({}).RelevantCode(), Failure);
    EXPECT_EQ(VRoid::Disconnect(), Success);
    ASSERT_EQ(VRoid::GetAvailableListingTypes().Data().size(), 1u);
    log.Take(LogLevel::Info);

    EXPECT_TRUE(Await(VRoid::Initialize()).IsValid());
    EXPECT_TRUE(VRoid::IsInitialized());
    // Initialising twice is a failure and not a quiet success, unlike signing out, which succeeds
    // even before the start.
    EXPECT_EQ(Await(VRoid::Initialize()).ResultCode(), Failure);
    EXPECT_EQ(log.Take(LogLevel::Info, "Condition not met"), 1);

    EXPECT_FALSE(VRoid::IsLoggedOn().Data());
    EXPECT_EQ(Await(VRoid::Authenticate()).Data(), AuthenticationResult::AUTHORIZED);
    EXPECT_TRUE(VRoid::IsLoggedOn().Data());

    const VRoidModelListingType yours = VRoid::GetAvailableListingTypes().Data()[0];
    EXPECT_EQ(yours.name->Value(), "Yours");
    const auto first = VRoid::ListModels(yours);
    // The page is sorted by file name, although b-plaster was written first, and notes.txt appears
    // on neither page.
    EXPECT_EQ(Ids(first), (std::vector<std::string>{"a-clay.vrm", "b-plaster.vrm"}));
    EXPECT_TRUE(first.BestData().hasMore);
    // The same listing type gives the next page this time: the service remembers how far it has
    // got, so the order of these two calls matters.
    const auto second = VRoid::ListModels(yours);
    EXPECT_EQ(Ids(second), (std::vector<std::string>{"c-broken.vrm"}));
    EXPECT_FALSE(second.BestData().hasMore);

    const auto portrait = VRoid::FetchModelPortrait(first.BestData().modelInfo[0]);
    ASSERT_TRUE(portrait.HasData());
    EXPECT_EQ(portrait.BestData()->Size(), Vec2i(8, 8));
    // The broken model stays in the listing and is refused only here, when its contents are needed
    // for a portrait.
    EXPECT_EQ(VRoid::FetchModelPortrait(second.BestData().modelInfo[0]).RelevantCode(), Failure);
    EXPECT_EQ(log.Take(LogLevel::Warning, "The model was refused"), 1);
    EXPECT_EQ(VRoid::ReleaseModelPortrait(first.BestData().modelInfo[0]), Success);

    EXPECT_EQ(VRoid::Disconnect(), Success);
    EXPECT_FALSE(VRoid::IsLoggedOn().Data());
}

TEST_F(VRoidTest, LoadingGivesTheModelWithItsHumanoidAnimatorOrSaysWhyNot) {
    PutModel("clay.vrm", FigurineVrm::Make(1, "Clay Friend").Write());
    PutModel("broken.vrm", {'g', 'l', 'T', 'F'});
    BuildLocal(10);

    // A load that is given up on leaves no model behind.
    const auto abandoned = VRoid::LoadModel("clay.vrm");
    abandoned->Abort();
    EXPECT_EQ(Await(abandoned).ResultCode(), Cancelled);
    // One more frame gives any late work of the aborted load the chance to put its object into the
    // scene, which the next line would then find.
    Step();
    EXPECT_EQ(Scenes::FindObject("Clay Friend"), nullptr);

    // Loading needs no sign-in, and keeps off the frame until the model is read.
    const auto load = VRoid::LoadModel("clay.vrm");
    EXPECT_TRUE(load->KeepWaiting());
    const OperationResult<Handle<GameObject>> loaded = Await(load);
    ASSERT_TRUE(loaded.IsValid());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    GameObject& model = *loaded.Data();
    EXPECT_EQ(model.Name(), "Clay Friend");
    auto& animator = model.RequireComponent<Animator>();
    EXPECT_NE(animator.BoneTransform(HumanBone::Hips), nullptr);
    EXPECT_NE(animator.BoneTransform(HumanBone::RightFoot), nullptr);
    // Two calls have asked for clay.vrm by now, the abandoned one among them, so the line is
    // expected twice.
    EXPECT_EQ(log.Take(LogLevel::Info, "VRoid LoadModel id: 'clay.vrm'"), 2);

    // An id is judged by its form before the disk is asked: clay.txt does not exist either, yet it
    // is an invalid id, while gone.vrm is well formed and therefore a missing file.
    const struct {
        const char* id;
        ServiceResultCode code;
        const char* message;
    } cases[] = {
        {"broken.vrm", Failure, "The model was refused"},
        {"gone.vrm", FileNotFound, "is not there"},
        {"../clay.vrm", InvalidID, "names no model of the avatars folder"},
        {"clay.txt", InvalidID, "names no model"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Await(VRoid::LoadModel(c.id)).ResultCode(), c.code) << c.id;
        EXPECT_EQ(log.Take(LogLevel::Error, c.message), 1) << c.id;
    }
}

TEST_F(VRoidTest, TheDebugAccountListsItsPicturesAndLoadsNothing) {
    auto picture = std::make_shared<Texture>(Bitmap(2, 2), TextureFormat::Rgba8);
    picture->SetName("Sunflower");
    DebugVRoidModule module;
    module.models.push_back({picture});
    Build(module);
    EXPECT_TRUE(Await(VRoid::Initialize()).IsValid());

    const auto list = VRoid::ListModels(VRoid::GetAvailableListingTypes().Data().at(0));
    ASSERT_EQ(list.BestData().modelInfo.size(), 1u);
    // The name of the picture serves as both the id and the name of the model.
    EXPECT_EQ(list.BestData().modelInfo[0], (VRoidModelInfo{"Sunflower", "Sunflower"}));
    EXPECT_FALSE(list.BestData().hasMore);
    EXPECT_EQ(VRoid::FetchModelPortrait(list.BestData().modelInfo[0]).BestData(), picture);

    EXPECT_EQ(Await(VRoid::LoadModel("Sunflower")).ResultCode(), Failure);
    EXPECT_EQ(log.Take(LogLevel::Error, "not possible for debug"), 1);

    Await(VRoid::Authenticate());
    EXPECT_TRUE(VRoid::IsLoggedOn().Data());
    log.Take(LogLevel::Info);
}

} // namespace
} // namespace Tolvex::Platform
