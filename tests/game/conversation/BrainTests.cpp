/*
 * Runs an actor's state-graph brain inside the conversation fixture and watches it through the
 * messages it accepts, the notes its graph leaves and the places it walks to. The first test
 * supplies a small graph of its own, and the others load the townsperson's brain and give it a
 * home through the world's table of homes. Each places Corvin first, then lets simulated time pass
 * with the step helpers and compares positions or message results. The home is entered under the
 * actor's id, so it can be set only once he has been placed.
 */
#include "ConversationStage.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/messages/MovementMessages.h"

namespace Marovane::Conversations {
namespace {

class Brain : public ConversationStage {
protected:
    // The doubled braces are fmt escapes for single ones, so only the lone pair takes the asset
    // name: "brain/Config" ends up as `brainConfig: brain/Config`.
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
    // Shut has activated only the offer, so a move message finds no taker and comes back
    // cancelled.
    EXPECT_TRUE(corvin.SendMessage(stroll)->IsCancelled());

    EXPECT_TRUE(corvin.SendMessage(AdvertiseGalleryMessage{})->Resolve().acceptedEntry);
    // No step lies between the two offers: accepting the first has already left Shut, whose exit
    // deactivates the offer, so the second is turned away at once.
    EXPECT_TRUE(corvin.SendMessage(AdvertiseGalleryMessage{})->IsCancelled());

    const auto walk = corvin.SendMessage(stroll);
    Step(20);
    // Open stops taking moves as soon as one is in progress, so a second stroll is refused while
    // the first still runs. The graph then waits for that first walk, which is why nothing has
    // been noted yet.
    EXPECT_TRUE(corvin.SendMessage(stroll)->IsCancelled());
    EXPECT_EQ(Shown(), "");

    ASSERT_TRUE(StepUntil([&] { return walk->IsSuccessful(); }));
    // The graph needs a moment after the walk's success to leave its wait and reach the note.
    Step(2);
    EXPECT_EQ(Shown(), "free");
}

TEST_F(Brain, ATownspersonWalksHomeStopsToTalkAndWalksOn) {
    IActor& corvin = PlaceCorvin("people/Brains/Townsperson");
    const Vec3 home(8, 0, 5);
    world->homes[corvin.Id()] = home;
    // He has to be on his way before the talk begins, or standing still during it would prove
    // nothing.
    ASSERT_TRUE(StepUntil([&] { return corvin.Position().x > 1.0f; }));

    const ConversationTrigger trigger{
        LoadYaml<ScriptGraph>("!ConversationScript {talk: {WaitForSeconds: 4}}"), "talk"};
    tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player, corvin,
                               trigger);
    // The talk lasts 4 seconds, so at 3.9 it still holds him. He was stopped just past x = 1 and
    // must not have reached 2.
    StepSeconds(3.9);
    EXPECT_LT(corvin.Position().x, 2.0f);

    StepSeconds(9);
    EXPECT_LT(glm::distance(corvin.Position(), home), 0.5f);
    // The way home runs along x, yet he ends up facing along z, so he has turned after arriving.
    EXPECT_GT((corvin.GetModules().motor->Rotation() * Axis::forward).z, 0.98f);
}

// The follow camera looks north at the painter. A townsperson coming home from the south to find the painter on
// their spot waits beside it rather than short of it, before the painter, and goes home once the painter has gone.
TEST_F(Brain, ATownspersonWaitsBesideTheirHomeWhileThePainterStandsOnIt) {
    IActor& corvin = PlaceCorvin("people/Brains/Townsperson");
    const Vec3 home(1.5f, 0, 9);
    const auto there = player->SendMessage(MoveToPointMessage{.destination = home});
    ASSERT_TRUE(StepUntil([&] { return there->IsDone(); }));
    // The home is set only after the painter has reached it, so that Corvin finds the spot taken
    // when he comes.
    world->homes[corvin.Id()] = home;

    StepSeconds(8);
    const Vec3 waits = corvin.Position();
    // He comes from z = 5 to a home at z = 9, so he must get beyond z = 8.6; stopping short behind
    // the painter would fail here.
    EXPECT_LT(home.z - waits.z, 0.4f) << "waits " << home.z - waits.z << " before the painter";
    EXPECT_GT(std::abs(waits.x - home.x), 1.0f) << "waits in the painter's way";

    const auto away = player->SendMessage(MoveToPointMessage{.destination = {-6, 0, 9}});
    ASSERT_TRUE(StepUntil([&] { return away->IsDone(); }));
    StepSeconds(6);
    EXPECT_LT(glm::distance(corvin.Position(), home), 0.5f);
}

} // namespace
} // namespace Marovane::Conversations
