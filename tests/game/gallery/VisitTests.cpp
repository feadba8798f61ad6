/*
 * Drives a gallery frame by frame against a guest whose answers the test decides. Messages to the
 * guest are kept with their replies; Visit and AnswerTurn finish the latest one and run the
 * gallery, so an offer has to be waiting before either is called. An accepted invitation makes the
 * guest a visitor, and only visitors are offered turns at the painting on display. The tokens in
 * those offers show whether the place or the painting is still theirs. The last tests use the spot
 * poller, teleport points and token trackers without running a gallery.
 */
#include "engine/base/Time.h"
#include "game/actors/ActorEntity.h"
#include "game/actors/RegisterTypes.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/InjectObject.h"
#include "game/gallery/RegisterTypes.h"
#include "game/gallery/visits/GalleryFSMConfig.h"
#include "game/gallery/visits/InventoryTokens.h"
#include "support/ItemsTest.h"

namespace Marovane::Galleries {
namespace {

/// Keeps every offer for the test to answer.
class Guest final : public Items::BareActor {
public:
    template<class Message>
    struct Offer {
        Message message;
        MessageReplyPtr<typename Message::Reply> reply;
    };

    // Whatever is not an invitation is read as a turn, so a third kind of message would need a
    // branch of its own.
    AnyReply Send(const AnyMessage& message) override {
        return message.Key() == MessageKey::Of<AdvertiseGalleryMessage>() ? Keep(visits, message)
                                                                          : Keep(turns, message);
    }

    std::vector<Offer<AdvertiseGalleryMessage>> visits;
    std::vector<Offer<AdvertiseGallerySlotMessage>> turns;

private:
    template<class Message>
    static AnyReply Keep(std::vector<Offer<Message>>& offers, const AnyMessage& message) {
        // The list and the sender share this reply, so a test can finish or cancel it many frames
        // later.
        const auto reply =
            std::make_shared<MessageReply<typename Message::Reply>>(MessageReplyCancelMode::Manual);
        offers.push_back({message.As<Message>(), reply});
        return reply;
    }
};

class OneGuest final : public IActorCycler {
public:
    Handle<IActor> guest;

    // Gives the same guest each time, so the number of invitations is held back by the gallery's
    // limits and not by a lack of candidates.
    IActor* MoveNext() override { return guest.Get(); }
};

class Story final : public InjectObject, public DefaultQuestTracker, public DefaultArtEvaluator {
public:
    Story() : InjectObject(true) {
        DefineAs<IQuestTracker>(this);
        DefineAs<IArtEvaluator>(this);
    }

    bool HasQuestStateBeenAchieved(QuestId, QuestState) const override { return isAchieved; }
    // Only an invalid id lacks interest, which the inventory test relies on.
    bool IsActorInterestedInEvaluating(ActorId actor, ItemId) override { return actor.IsValid(); }

    bool isAchieved = false;
};

class Visits : public Items::ItemsTest {
protected:
    Visits() {
        RegisterTypes(Types());
        Actors::RegisterTypes(Types());

        // Switched off, it is only a name for its inventory and a source of conversation events.
        display = &SpawnYaml("{active: false, components: [!ActorEntity {definition: {id: 2}}]}")
                       .RequireComponent<Actors::ActorEntity>();
        // Sharing the id makes Of(Buyer) the guest's own inventory.
        guest.id = Buyer.id;
        Of(Stand).Give(ItemStack(painting));
    }

    std::shared_ptr<IdleSpotPoller> Spots(std::vector<Vec3> points, const std::string& areas = "[]") {
        GameObject& center = SpawnYaml("children: " + areas);
        // The points are copied into the lambda, because the poller calls it after this function
        // has returned.
        return std::make_shared<IdleSpotPoller>(center, center.GetTransform(), [points] { return points; });
    }

    void Open(const std::string& visiting = "{maxVisitors: 1}", const std::string& more = "") {
        const auto cycler = std::make_shared<OneGuest>();
        cycler->guest = &guest;
        // The extra text lands at the top level of the config, beside visitingConfig, so it has to
        // start without indentation.
        config = LoadYaml<GalleryFSMConfig>(
            fmt::format("!GalleryFSMConfig\nvisitingConfig: {}\nslotConfig: {{}}\n{}", visiting, more));
        gallery = config->Create({
            .spotPoller = Spots({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}),
            .eligibleToVisitActors = cycler,
            .gallerySlots = {std::make_shared<PopupGallerySlot>(
                *display, Assets::Load<ActorDefinition>("people/Actors/Player"))},
        });
        gallery->Enable();
        // Gives the gallery time to send its first invitation, which the tests then find in
        // guest.visits.
        Run();
    }

    void Run(float seconds = 0.1f) {
        // The clock and the update have to move by the same step, or cooldowns and durations would
        // drift apart.
        for (float time = 0.0f; time < seconds; time += 0.02f) {
            Time::BeginFrame(0.02);
            gallery->Update(0.02f);
        }
    }

    std::shared_ptr<IGalleryVisitationToken> Visit() {
        // Copied, because Run may add offers and so move the contents of the vector.
        const auto offer = guest.visits.back();
        offer.reply->Finish({true});
        Run();
        return offer.message.visitationToken;
    }

    SlotTokenPtr AnswerTurn(bool isAccepted) {
        const auto offer = guest.turns.back();
        offer.reply->Finish({isAccepted});
        // A single frame, so that a test can look at what directly follows an answer.
        Run(0.02f);
        return offer.message.token;
    }

    Story story;
    Handle<Actors::ActorEntity> display;
    Guest& guest = GameObject::Create("Guest").AddComponent<Guest>();
    ItemId painting = items->GeneratePainting(IdOf("Canvases/Square"));
    Ref<GalleryFSMConfig> config;
    // Declared last and therefore destroyed first, while the config, the display and the story are
    // still there.
    FSMMachinePtr gallery;
};

TEST_F(Visits, AVisitorGetsTurnsWithPausesUntilItLeaves) {
    Open("{maxVisitors: 1, baseVisitDuration: 5}");
    EXPECT_TRUE(guest.turns.empty()) << "only visitors are offered a painting";

    const auto visit = Visit();
    const SlotTokenPtr turn = AnswerTurn(true);
    EXPECT_EQ(turn->Item(), painting);
    EXPECT_TRUE(turn->IsValid());
    EXPECT_FALSE(visit->IsPendingTimeout());

    turn->ReturnToken();
    // The pause after a returned token is longer than 2.9 seconds and ends within 5.4. By then the
    // visit has passed its 5 seconds, which only marks it as due to end: the token stays valid.
    Run(2.9f);
    EXPECT_EQ(guest.turns.size(), 1u);
    Run(2.5f);
    EXPECT_EQ(guest.turns.size(), 2u);
    EXPECT_TRUE(visit->IsPendingTimeout() && visit->IsValid());

    // The offer that was open at the departure is refused and no further turn follows. The freed
    // place goes into a new invitation, here to the same guest.
    visit->Leave();
    AnswerTurn(false);
    Run();
    EXPECT_EQ(guest.turns.size(), 2u);
    EXPECT_TRUE(guest.visits.at(1).message.visitationToken->IsValid());
}

TEST_F(Visits, InvitationsShareACooldownAndNeedASpotEach) {
    Open("{maxVisitors: 4, visitCooldown: 1}", "maxSpots: 2");
    Run(1.0f);
    EXPECT_EQ(guest.visits.size(), 1u);
    // An unanswered invitation holds on to its spot, so the count stops at maxSpots, although four
    // visitors would be allowed and three points are given.
    Run(5.0f);
    EXPECT_EQ(guest.visits.size(), 2u);
}

TEST_F(Visits, NoAnswerOrDepartureKeepsAPlaceForEver) {
    Open();
    guest.visits.back().reply->Cancel();
    Run();
    ASSERT_EQ(guest.visits.size(), 2u) << "cancelled, and never done";

    // No frame runs in between, so Visit accepts the very offer that was just cancelled. The
    // cancellation wins and another invitation goes out.
    guest.visits.back().reply->Cancel();
    Visit();
    ASSERT_EQ(guest.visits.size(), 3u) << "cancelled, and yet accepted";

    guest.visits.back().message.visitationToken->Leave();
    Visit();
    ASSERT_EQ(guest.visits.size(), 4u) << "left before the gallery had heard";
    EXPECT_TRUE(guest.turns.empty());

    const auto visit = Visit();
    const SlotTokenPtr turn = AnswerTurn(true);
    // A guest that is switched off never calls Leave, so the gallery has to notice by itself and
    // take back both tokens.
    guest.Owner().SetActive(false);
    Run();
    EXPECT_FALSE(visit->IsValid());
    EXPECT_FALSE(turn->IsValid());
}

TEST_F(Visits, NoOfferNamesAPaintingThatIsNotThere) {
    Open();
    Visit();
    IActor& player = SpawnYaml("components: [!BareActor {id: 1}]").RequireComponent<IActor>();

    display->onConversationStart.Raise(&player);
    EXPECT_FALSE(AnswerTurn(false)->IsValid());
    EXPECT_EQ(guest.turns.size(), 1u) << "the player is using the display";
    display->onConversationStop.Raise(&player);
    Run();
    EXPECT_TRUE(guest.turns.back().message.token->IsValid());

    // The painting is swapped without a frame in between, so the offer refused next still names
    // the old one. A refusal brings the next offer within that one frame, without the pause that
    // follows a returned token.
    const ItemId other = items->GeneratePainting(IdOf("Canvases/Square"));
    Of(Stand).Clear();
    Of(Stand).Give(ItemStack(other));
    AnswerTurn(false);
    EXPECT_EQ(guest.turns.back().message.token->Item(), other);

    // This time the gallery cancels its own open offer, and accepting it afterwards does not
    // revive the token.
    Of(Stand).Clear();
    Run();
    EXPECT_TRUE(guest.turns.back().reply->IsCancelled());
    EXPECT_FALSE(AnswerTurn(true)->IsValid());
}

TEST_F(Visits, ClosingTakesBackEveryTokenAndTokensOutliveTheGallery) {
    Open("{maxVisitors: 1, activeOnlyIfAnySlotFilled: true}");
    const auto visit = Visit();
    const auto spot = visit->QueryIdleSpot();
    const SlotTokenPtr turn = AnswerTurn(true);

    Of(Stand).Clear();
    Run();
    EXPECT_FALSE(visit->IsValid() || turn->IsValid());

    Of(Stand).Give(ItemStack(painting));
    Run();
    const auto second = Visit();
    // Both tokens are used after the gallery is gone: queries answer null, and leaving has to work
    // with nobody left to tell.
    gallery.reset();
    EXPECT_EQ(second->QueryIdleSpot(), nullptr);
    EXPECT_EQ(spot->TryGetNeighbor(), nullptr);
    second->Leave();
    spot->LeaveSpot();
}

TEST_F(Visits, AQuestOpensTheGalleryAndOnlyItsSignClosesIt) {
    Types().Add<QuestIdDefinition>();
    Open("{maxVisitors: 1}",
         "activeConfig: !RequireQuestInStateActiveConfig {quest: !QuestIdDefinition {id: 1}, state: {id: 1}, "
         "openSign: {id: 4}, openSignItem: items/Tokens/Key}");
    // The key is the open sign, and holding it is not enough while the quest is unfinished.
    Of(Buyer).Give(ItemStack(IdOf("Tokens/Key")));
    Run();
    EXPECT_TRUE(guest.visits.empty());

    story.isAchieved = true;
    Run(0.2f);
    const auto visit = Visit();
    // The quest matters for opening only, so losing its state leaves the visit valid.
    story.isAchieved = false;
    Run();
    EXPECT_TRUE(visit->IsValid());

    // Set again so that the missing key is the one reason left for closing.
    story.isAchieved = true;
    Of(Buyer).Clear();
    Run();
    EXPECT_FALSE(visit->IsValid());
}

TEST_F(Visits, SpotsAreTheNearestThatPassAndPairByTheirPlaceInTheList) {
    const auto poller = Spots({{9, 0, 0}, {0, 0, 3}, {1, 0, 0}, {3, 0, 0}, {3.5f, 0, 0}, {0, 0, 5}},
                              "[{components: [!IdlePointAreaComponent {radius: 2, isWhitelist: false}]}, "
                              "{components: [!IdlePointAreaComponent {}]}]");
    // The point at 1 lies inside the forbidden radius of 2. Of the rest, those at 3, 3 and 3.5
    // take the three places ahead of 5 and 9.
    poller->BeginRebuild(3);
    poller->CompleteRebuild();

    std::vector<std::pair<Vec3, int>> spots;
    for (const auto& spot : poller->Spots())
        spots.emplace_back(spot.position, spot.neighbor);
    // The number is an index into this same list, or -1 for none. The points at 3 and 3.5 on the x
    // axis are 0.5 apart and name each other, while the one on the z axis is more than 4 from
    // both.
    EXPECT_EQ(spots, (std::vector<std::pair<Vec3, int>>{{{3, 0, 0}, 2}, {{0, 0, 3}, -1}, {{3.5f, 0, 0}, 0}}));

    const std::vector claims{poller->ClaimSpot(guest), poller->ClaimSpot(guest), poller->ClaimSpot(guest)};
    const auto withCompany = [&] {
        return std::ranges::count_if(claims, [](auto& claim) { return claim->TryGetNeighbor(); });
    };
    EXPECT_EQ(withCompany(), 2);
    EXPECT_EQ(poller->ClaimSpot(guest), nullptr);

    claims[0]->LeaveSpot();
    EXPECT_EQ(poller->ClaimSpot(guest)->Point(), claims[0]->Point());
    // After a rebuild an index may mean another point, so claims made before it must no longer
    // find a neighbour.
    poller->BeginRebuild(3);
    poller->CompleteRebuild();
    EXPECT_EQ(withCompany(), 0);
}

TEST_F(Visits, WhoeverIsBeyondAllTeleportPointsIsSentToTheNearest) {
    GameObject& studio = SpawnYaml(R"(
components: [!MonoStudioGallery {galleryFsmConfig: {visitingConfig: {}, slotConfig: {}}, teleportPoints: [Near, Far]}]
children: [{name: Near, position: [5, 0, 0]}, {name: Far, position: [-8, 0, 0]}]
)");
    const auto& context = studio.RequireComponent<IGalleryTeleportationContext>();

    // Far reaches 8 from the centre, so 7 needs no teleport although it is beyond Near, while 9 is
    // beyond both. With Far switched off the reach is 5, and -7 is sent across to Near.
    EXPECT_EQ(context.ShouldTeleport({7, 0, 0}), std::nullopt);
    EXPECT_EQ(context.ShouldTeleport({-9, 0, 0}), Vec3(-8, 0, 0));
    studio.FindChild("Far")->SetActive(false);
    EXPECT_EQ(context.ShouldTeleport({-7, 0, 0}), Vec3(5, 0, 0));
}

TEST_F(Visits, AnInventoryLendsEachCopyOnce) {
    Of(Buyer).Give({painting, 2});
    GalleryTokenTracker tracker({{guest, nullptr}});
    EXPECT_EQ(tracker.TryGetRandomFreeForActor(ActorId()), nullptr) << "it has no interest";

    // The painting is new to Player only once, so the second call gives null while a copy is still
    // free. TryGetRandomFreeForActor does not mind and lends it.
    const SlotTokenPtr first = tracker.TryGetRandomNewForActor(Player);
    EXPECT_EQ(tracker.TryGetRandomNewForActor(Player), nullptr);
    const SlotTokenPtr second = tracker.TryGetRandomFreeForActor(Player);
    EXPECT_FALSE(tracker.IsAnyFree());
    first->ReturnToken();
    EXPECT_TRUE(tracker.IsAnyFree());

    // The answer here is an invalid token and not null, so a caller has to ask IsValid.
    EXPECT_FALSE(GalleryTokenTracker::GetRandomFree()->IsValid());

    ActorInventoryTokenAccess single(guest, nullptr);
    const SlotTokenPtr only = single.GetToken();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(single.GetToken(), nullptr);
    // A token can go back through the access that lent it as well as by its own ReturnToken.
    single.Return(*only);
    EXPECT_EQ(single.CountAvailableTokensForActor(), 1);

    // The second token is still lent out when the inventory is emptied: its validity follows the
    // painting, not the loan.
    Of(Buyer).Clear();
    EXPECT_FALSE(second->IsValid() || tracker.HasAny());
}

} // namespace
} // namespace Marovane::Galleries
