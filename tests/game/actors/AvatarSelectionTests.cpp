/*
 * Chooses a player avatar by id, with fake bodies whose loading the tests finish or fail by hand.
 * The selection asks the bodies registered under an id to become active, and joins their loads
 * into one result that commits them together or cancels them. Steps between the calls let it
 * notice what the loads have done. The later tests follow the choice into a saved game, and into
 * the global data written when a model is used.
 */
#include "engine/scene/Scenes.h"
#include "game/actors/avatars/PlayerAvatarSelection.h"
#include "game/actors/avatars/StoredUseCharacterCallback.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SaveFile.h"
#include "game/saving/SavingModules.h"
#include "support/ActorStage.h"

namespace Marovane::Actors {

namespace {

constexpr AvatarSelectionId painter{1};
constexpr AvatarSelectionId ownModel{3};

// Hands out a load that does nothing by itself, and keeps it so that a test can decide its
// outcome. Until the first MakeActive there is no load, and a later call replaces it.
struct Body final : IAvatar {
    std::shared_ptr<AvatarLoadInstruction> MakeActive(std::shared_ptr<IBlackboard> metadata) override {
        // Reads the entry under ownModel's id, even for the body registered as the painter. The
        // metadata is used unchecked, so it must not be null here.
        modelId = metadata->GetString(ownModel.id);
        return load = std::make_shared<AvatarLoadInstruction>();
    }

    void Deactivate() override { ++deactivations; }

    std::shared_ptr<AvatarLoadInstruction> load;
    BlackboardString modelId;
    int deactivations = 0;
};

class AvatarChoice : public ActorStage {
protected:
    AvatarChoice() {
        ReplaceProvider();
        selection->RegisterAvatar(painter, standard);
        selection->RegisterAvatar(ownModel, own);
        // Two bodies share this id, so choosing it has two loads to wait for.
        selection->RegisterAvatar(ownModel, mirror);
        metadata->SetString(ownModel.id, "heron");
    }

    static void ReplaceProvider() {
        // The old provider is destroyed at once, before its successor is spawned, so the two do
        // not exist side by side.
        Scenes::FindComponent<PlayerAvatarSelection>()->DestroyNow();
        SpawnYaml("components: [!PlayerAvatarSelection {defaultAvatar: {id: 1}, avatars: [{id: 1}, {id: 3, "
                  "marshalling: !VroidAvatarSelectionMarshalling {}}]}]");
    }

    InjectReference<IPlayerAvatarSelection> selection;
    std::shared_ptr<IBlackboard> metadata = std::make_shared<HotInitializingBlackboard>();
    Body standard;
    Body own;
    Body mirror;
};

TEST_F(AvatarChoice, SwapsOnlyWhenEveryBodyIsReady) {
    const auto result = selection->LoadAvatar(ownModel, metadata);
    // One body is ready and the other stands at 0.4. The joined progress is that of the slower
    // one, where an average would give 0.7, and the ready body has to wait uncommitted.
    own.load->SetProgress(1.0f);
    own.load->Finish();
    mirror.load->SetProgress(0.4f);
    Step(3);
    EXPECT_EQ(result->Progress(), 0.4f);
    EXPECT_FALSE(own.load->IsCommited());

    mirror.load->Finish();
    Step(3);
    EXPECT_FALSE(result->KeepWaiting() || result->IsError());
    EXPECT_TRUE(own.load->IsCommited() && !own.load->IsCancelled());
    EXPECT_EQ(standard.deactivations, 1);
    EXPECT_EQ(selection->Current(), ownModel);
}

TEST_F(AvatarChoice, AFailedChoiceIsStillSavedAndFallsBackOnLoading) {
    const auto result = selection->LoadAvatar(ownModel, metadata);
    own.load->Finish();
    // One failure spoils the whole choice: the finished body is cancelled, the result carries the
    // failed body's message, and the painter stays current.
    mirror.load->Fail("Timeout");
    Step(3);
    EXPECT_EQ(result->ErrorMessage(), "Timeout");
    EXPECT_TRUE(own.load->IsCancelled());
    EXPECT_EQ(selection->Current(), painter);

    const Saving::SaveBytesPtr save = Saving::Marshaller::Save().Data();
    // The bodies were registered once, in the constructor. They are expected to answer to the new
    // provider without registering again.
    ReplaceProvider();
    BeginCareer(*save);
    // Cleared so that the "heron" expected below can come from the saved choice alone, and not
    // from the first attempt.
    own.modelId.reset();
    const auto loading = selection->LoadDefaultAvatar();
    EXPECT_EQ(own.modelId, "heron");

    own.load->Fail("Timeout");
    mirror.load->Finish();
    Step(3);
    EXPECT_EQ(log.Take(LogLevel::Error, "Failed to load stored default"), 1);
    // The stored choice has failed, but the caller is not told so: the same result goes on
    // waiting, now for the standard body.
    EXPECT_TRUE(loading->KeepWaiting());

    standard.load->Finish();
    Step(3);
    EXPECT_FALSE(loading->KeepWaiting());
    EXPECT_TRUE(standard.load->IsCommited());
}

TEST_F(AvatarChoice, NobodyWaitsForAnUnknownIdOrAProviderThatIsGone) {
    // The null metadata does no harm here, because no body is registered under id 9 to read it.
    EXPECT_EQ(selection->LoadAvatar(AvatarSelectionId(9), nullptr)->ErrorMessage(), "No avatar for id '9'");
    EXPECT_EQ(log.Take(LogLevel::Error, "No avatar found"), 2);

    const auto loading = selection->LoadDefaultAvatar();
    // The load is still open when its provider goes. It has to end then, or whoever waits for it
    // would wait forever.
    ReplaceProvider();
    Step();
    EXPECT_FALSE(loading->KeepWaiting());
}

TEST_F(AvatarChoice, UsingAModelStoresTheChoiceWithItsIdAndTellsTheControl) {
    auto& callback = SpawnYaml("components: [!StoredUseCharacterCallback {vroidAvatarSelection: {id: 3}}]")
                         .RequireComponent<StoredUseCharacterCallback>();
    std::vector<std::string> heard;
    const auto use = [&] {
        callback.UseCharacterModel(
            "heron.vrm", [&](float progress) { heard.push_back(fmt::format("{}", progress)); },
            [&] { heard.push_back("done"); },
            [&](std::string message) { heard.push_back("error " + message); });
    };

    // Global data that cannot be read is no reason to leave the control waiting.
    use();
    EXPECT_EQ(heard, std::vector<std::string>{"error Disabled"});
    EXPECT_EQ(own.load, nullptr);

    // With a save file module in place the global data can be read, so the same call now gets
    // through to the bodies.
    Build(Saving::InMemorySaveFileModule());
    heard.clear();
    use();
    EXPECT_EQ(log.Take(LogLevel::Info, "UseCharacter Avatar Load[3] heron.vrm"), 1);
    ASSERT_NE(own.load, nullptr);
    EXPECT_EQ(own.modelId, "heron.vrm");
    own.load->SetProgress(0.5f);
    mirror.load->SetProgress(0.5f);
    // Both bodies stand at 0.5, so the joined progress does too. These steps let it be reported
    // before the loads finish.
    Step(2);
    own.load->Finish();
    mirror.load->Finish();
    Step(3);
    // How often progress is reported is left open. It matters that 0.5 was among the reports and
    // that "done" came last.
    EXPECT_NE(std::ranges::find(heard, "0.5"), heard.end());
    EXPECT_EQ(heard.back(), "done");

    const Saving::SaveFileGlobalData global = Saving::SaveFile::GetGlobalData(true).Data();
    EXPECT_EQ(global.avatarSelection, ownModel);
    EXPECT_EQ(global.avatarSelectionMetadata->GetString(ownModel.id), "heron.vrm");
}

} // namespace

} // namespace Marovane::Actors
