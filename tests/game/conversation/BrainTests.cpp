#include "ConversationStage.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/messages/MovementMessages.h"

namespace Marovane::Conversations {
namespace {

class Brain : public ConversationStage {
protected:
    static IActor& PlaceCorvin(const std::string& brain) {
        GameObject& corvin = SpawnYaml(fmt::format("{{template: people/townspeople/Corvin, position: [0, 0, "
                                                   "5], components: [!ActorEntity {{brainConfig: {}}}]}}",
                                                   brain));
        BeginCareer();
        return corvin.RequireComponent<IActor>();
    }
};

TEST_F(Brain, TheGraphOpensClosesAndAnswersMessages) {
    Assets::AddYaml("brain", R"(
--- !FSMActorBrainConfig {assetName: Config, stateGraph: Graph, resolverConfig: people/Brains/WalkerResolvers}
--- !MoveToMessageDefinition {assetName: Move}
--- !AdvertiseGalleryMessageDefinition {assetName: Offer, eventName: OnOffer}
--- !StateGraph
assetName: Graph
given: {Messaging: IMessagingActivator}
start: Shut
states:
  Shut:
    OnEnterState: $MessagingActivatorUtil.Activate(Messaging, @Offer, false)
    OnExitState: $MessagingActivatorUtil.Deactivate(Messaging, @Offer)
    OnOffer(GalleryAdvertisementMessage offer): [$offer.Accept(), GoToState: Open]
  Open:
    OnEnterState:
      - $MessagingActivatorUtil.Activate(Messaging, @Move, true)
      - $MessagingActivatorUtil.Activate(Messaging, @Move, false)
      - WaitUntil: $Messaging.IsAnyMessageInProgress
      - $MessagingActivatorUtil.Deactivate(Messaging, @Move)
      - WaitForYieldInstruction: $MessagingActivatorUtil.WaitForMessagesInProgress(Messaging)
      - $Note('free')
)");
    IActor& corvin = PlaceCorvin("brain/Config");
    const MoveToPointMessage stroll{.destination = {4, 0, 5}, .minDistance = 0.2f};
    EXPECT_TRUE(corvin.SendMessage(stroll)->IsCancelled());

    EXPECT_TRUE(corvin.SendMessage(AdvertiseGalleryMessage{})->Resolve().acceptedEntry);
    EXPECT_TRUE(corvin.SendMessage(AdvertiseGalleryMessage{})->IsCancelled());

    const auto walk = corvin.SendMessage(stroll);
    Step(20);
    EXPECT_TRUE(corvin.SendMessage(stroll)->IsCancelled());
    EXPECT_EQ(Shown(), "");

    ASSERT_TRUE(StepUntil([&] { return walk->IsSuccessful(); }));
    Step(2);
    EXPECT_EQ(Shown(), "free");
}

TEST_F(Brain, ATownspersonWalksHomeStopsToTalkAndWalksOn) {
    IActor& corvin = PlaceCorvin("people/Brains/Townsperson");
    const Vec3 home(8, 0, 5);
    world->homes[corvin.Id()] = home;
    ASSERT_TRUE(StepUntil([&] { return corvin.Position().x > 1.0f; }));

    const ConversationTrigger trigger{
        LoadYaml<ScriptGraph>("!ConversationScript {talk: {WaitForSeconds: 4}}"), "talk"};
    tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player, corvin,
                               trigger);
    StepSeconds(3.9);
    EXPECT_LT(corvin.Position().x, 2.0f);

    StepSeconds(9);
    EXPECT_LT(glm::distance(corvin.Position(), home), 0.5f);
    EXPECT_GT((corvin.GetModules().motor->Rotation() * Axis::forward).z, 0.98f);
}

} // namespace
} // namespace Marovane::Conversations
