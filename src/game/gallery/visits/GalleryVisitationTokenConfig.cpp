/*
 * Invites eligible actors into a gallery and follows each visit until it ends. CreateFSM makes a
 * machine that switches between closed and open; opening starts one VisitorPlace for each visitor
 * allowed, limited by the idle spots. Each place makes a token, picks an actor, waits for the
 * cooldown, sends the offer and, once it is accepted, stays occupied until the visit is over. The
 * places share the stopwatch behind the cooldown and the cycler of eligible actors.
 */
#include "game/gallery/visits/GalleryVisitationTokenConfig.h"

#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"
#include "game/gallery/visits/ActionState.h"
#include "game/gallery/visits/GalleryVisitationToken.h"

namespace Marovane::Galleries {

namespace {

/// One place for a visitor: its token is offered round until somebody takes it, and renewed when they leave.
class VisitorPlace final : public IFSMState {
public:
    VisitorPlace(const GalleryVisitationTokenConfig& config, GalleryContextPtr context,
                 std::shared_ptr<Stopwatch> sinceLastOffer)
        : gallery(std::move(context)),
          sinceLastOffer(std::move(sinceLastOffer)),
          visitDuration(config.baseVisitDuration) {
        auto builder = FSMMachine::Build();
        const auto renew = builder.AddState<ActionState>("Renew", [this] { Renew(); });
        choose = builder.AddState<MoveNextActorState>(gallery->eligibleToVisitActors);
        const auto wait = builder.AddState<EmptyFSMState>();
        const auto advertise = builder.AddState<ActionState>("Advertise", [this] { Advertise(); });
        const auto occupy = builder.AddState<ActionState>("Occupy", [this] { Occupy(); });

        const float cooldown = config.visitCooldown;
        builder.AddTransition([] { return true; }, renew, choose);
        builder.AddTransition([this] { return bool(choose->TargetActor()); }, choose, wait);
        // Advertise dereferences the target, so a candidate who vanishes during the cooldown sends
        // the machine back to choose another.
        builder.AddTransition([this] { return !choose->TargetActor(); }, wait, choose);
        // The stopwatch is shared, so the cooldown holds across the places. With a cooldown of 5
        // and an offer made at 10, the other places wait until 15 as well.
        builder.AddTransition([this, cooldown] { return this->sinceLastOffer->Elapsed() >= cooldown; }, wait,
                              advertise);
        builder.AddTransition([this] { return query->IsSuccessful() && query->Resolve().acceptedEntry; },
                              advertise, occupy);
        // An offer without acceptance goes back to choose and not to renew, so the same token is
        // offered to the next actor.
        builder.AddTransition([this] { return query->IsDone() || query->IsCancelled(); }, advertise, choose);
        // Also the way out when the token was given up before Occupy ran: it then takes no actor,
        // counts as unoccupied, and a new one is made.
        builder.AddTransition([this] { return !token->IsOccupied(); }, occupy, renew);
        machine = builder.Finish(true, true, config.debug);
    }

    void Enter() override { machine->Enable(); }
    void Update(float delta) override { machine->Update(delta); }
    std::string ToString() const override { return machine->DumpState(); }

    void Exit() override {
        machine->Disable();

        Log::Info("CleanupState cleanup tokens");
        // Occupy clears the query, so only an offer that has not led to a visit is cancelled.
        if (const auto pending = std::exchange(query, nullptr))
            pending->Cancel();
        // Invalidating the token also takes its visitor out of the gallery's visiting actors.
        if (const auto last = std::exchange(token, nullptr))
            last->Invalidate();
    }

private:
    void Renew() {
        // The old token may still be valid if its visitor vanished without leaving. Invalidating
        // it removes that visitor from the list before the token is replaced.
        if (token)
            token->Invalidate();
        token = std::make_shared<GalleryVisitationToken>(gallery, visitDuration);
    }

    void Advertise() {
        // Restarts the cooldown when the offer is sent, whatever the answer will be.
        sinceLastOffer->Reset();
        query = choose->TargetActor()->SendMessage(AdvertiseGalleryMessage{token});
    }

    void Occupy() {
        query = nullptr;
        token->Occupy(choose->TargetActor());
    }

    GalleryContextPtr gallery;
    std::shared_ptr<Stopwatch> sinceLastOffer;
    float visitDuration;
    std::shared_ptr<MoveNextActorState> choose;
    FSMMachinePtr machine;
    std::shared_ptr<GalleryVisitationToken> token;
    WaitablePtr<AdvertiseGalleryMessageReply> query;
};

/// Runs as many of its states as there were idle spots when it was entered.
class SpotDependantComposite final : public IFSMState {
public:
    SpotDependantComposite(std::shared_ptr<IdleSpotPoller> spotPoller, std::vector<FSMStatePtr> states)
        : spotPoller(std::move(spotPoller)), states(std::move(states)) {}

    void Enter() override {
        // With 4 states and 2 idle spots, the first 2 states run. The spots are counted only here,
        // so a later change in their number has no effect until the next Enter.
        const auto count = std::min<std::ptrdiff_t>(std::ssize(states), spotPoller->SpotCount());
        // Keeps the chosen states together, so that Update and Exit reach the same ones that were
        // entered.
        running = CompositeFSMState({states.begin(), states.begin() + count});
        running.Enter();
    }

    void Update(float delta) override { running.Update(delta); }
    void Exit() override { running.Exit(); }
    std::string ToString() const override { return running.ToString(); }

private:
    std::shared_ptr<IdleSpotPoller> spotPoller;
    std::vector<FSMStatePtr> states;
    CompositeFSMState running{{}};
};

} // namespace

void GalleryVisitationTokenConfig::Describe(TypeBuilder<GalleryVisitationTokenConfig>& type) {
    using Self = GalleryVisitationTokenConfig;
    type.Field("maxVisitors", &Self::maxVisitors);
    type.Field("baseVisitDuration", &Self::baseVisitDuration);
    type.Field("visitCooldown", &Self::visitCooldown);
    type.Field("debug", &Self::debug);
    type.Field("activeOnlyIfAnySlotFilled", &Self::activeOnlyIfAnySlotFilled);
    type.Field("requireActorInRegion", &Self::requireActorInRegion);
    type.Field("requiredActor", &Self::requiredActor);
    type.Field("inRegion", &Self::inRegion);
}

FSMStatePtr GalleryVisitationTokenConfig::CreateFSM(const GalleryContextPtr& gallery) const {
    // Created once for the whole gallery and handed to each place. It also delays the first offer
    // until the cooldown has passed.
    const auto sinceLastOffer = std::make_shared<Stopwatch>(Stopwatch::Create());
    std::vector<FSMStatePtr> places;
    for (int i = 0; i < maxVisitors; ++i)
        places.push_back(std::make_shared<VisitorPlace>(*this, gallery, sinceLastOffer));

    auto builder = FSMMachine::Build();
    const auto closed = builder.AddState<EmptyFSMState>();
    const auto open = builder.AddState<SpotDependantComposite>(gallery->spotPoller, std::move(places));
    // When the test turns false, leaving the open state exits the running places, which
    // invalidates their tokens. The lambda keeps the gallery context alive but holds this asset by
    // a bare pointer.
    builder.AddBidirectionalTransition([this, gallery] { return IsEligibleToVisit(*gallery); }, closed, open);
    return std::make_shared<SubstateFSMState>(builder.Finish(true, true, debug));
}

bool GalleryVisitationTokenConfig::IsEligibleToVisit(const GalleryContext& gallery) const {
    // Once the requirement is switched on, an empty actor or region counts as not met and keeps
    // the gallery closed.
    if (requireActorInRegion) {
        const auto regions = Inject::Get<IActorRegionChangeBroadcaster>();
        if (!requiredActor || !inRegion || !regions->IsActorInRegion(requiredActor->Id(), inRegion->Id()))
            return false;
    }
    return !activeOnlyIfAnySlotFilled ||
           std::ranges::any_of(gallery.gallerySlots, &PopupGallerySlot::CanGiveTokens);
}

} // namespace Marovane::Galleries
