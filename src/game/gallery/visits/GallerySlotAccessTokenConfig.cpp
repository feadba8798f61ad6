/*
 * Runs a separate state machine for each slot of a gallery, offering the slot's painting to the
 * current visitors. Create puts each slot behind a gate that is open while the slot shows an item
 * and the required actor is in place. Behind the gate, SlotOffers goes from choosing a visitor to
 * advertising, viewing and pausing, then back to choosing. The slot makes the tokens, the
 * visitor's reply decides whether a viewing begins, and handing the token back ends it. The slots
 * share one cycler of visitors.
 */
#include "game/gallery/visits/GallerySlotAccessTokenConfig.h"

#include "engine/base/Random.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"
#include "game/gallery/visits/ActionState.h"

namespace Marovane::Galleries {

namespace {

/// Offers one slot round the visitors, waits for the viewer to finish, pauses, and begins again.
class SlotOffers final : public IFSMState {
public:
    SlotOffers(const GallerySlotAccessTokenConfig& config, std::shared_ptr<PopupGallerySlot> offered,
               std::shared_ptr<IActorCycler> visitors)
        : config(config), slot(std::move(offered)) {
        auto builder = FSMMachine::Build();
        choose = builder.AddState<MoveNextActorState>(std::move(visitors));
        const auto advertise = builder.AddState<ActionState>("Advertise", [this] { Advertise(); });
        const auto viewing = builder.AddState<ActionState>("Viewing", [this] { query = nullptr; });
        const auto pause = builder.AddState<ActionState>("Pause", [this] { BeginPause(); });

        // While the player uses the slot the machine stays in choose, so no token is made and
        // nobody is asked.
        builder.AddTransition([this] { return choose->TargetActor() && !slot->IsInUseByPlayer(); }, choose,
                              advertise);
        builder.AddTransition(
            [this] { return query->IsSuccessful() && query->Resolve().acceptedAdvertisement; }, advertise,
            viewing);
        // An offer that ends without acceptance leaves the token unreturned, so Advertise can pass
        // the same one to the next visitor.
        builder.AddTransition([this] { return query->IsDone() || query->IsCancelled(); }, advertise, choose);
        // A revoked token stays occupied until the viewer returns it, so calling off a turn does
        // not start the pause by itself. The presence test covers a viewer who has vanished and
        // can no longer return anything.
        builder.AddTransition(
            [this] { return !token->IsOccupied() || !IsPresent(choose->TargetActor().Get()); }, viewing,
            pause);
        builder.AddTransition([this] { return pauseTimer.Elapsed() >= pauseSeconds; }, pause, choose);
        machine = builder.Finish(true, true, config.debug);
    }

    void Enter() override { machine->Enable(); }
    void Update(float delta) override { machine->Update(delta); }
    std::string ToString() const override { return machine->DumpState(); }

    /// Whoever accepts or views after this holds a dead token.
    void Exit() override {
        machine->Disable();

        // Viewing clears the query, so an offer that has led to a viewing is not cancelled here.
        if (const auto pending = std::exchange(query, nullptr))
            pending->Cancel();
        if (const auto last = std::exchange(token, nullptr))
            last->ReturnToken();
    }

private:
    void Advertise() {
        // A declined token is used again while it is valid and the same painting hangs. After a
        // return, a revocation or a change of painting, TakeToken makes a new one.
        if (!token || !token->IsValid() || token->Item() != slot->ShownItem())
            token = slot->TakeToken();
        query = choose->TargetActor()->SendMessage(AdvertiseGallerySlotMessage{token});
    }

    void BeginPause() {
        // Needed for a viewer who vanished; for one who has returned the token it changes nothing.
        token->ReturnToken();
        pauseTimer = Stopwatch::Create();
        // With a waitDelay of 3 and a waitVariance of 2, the pause lasts between 3 and 5 seconds.
        pauseSeconds = config.waitDelay + Random::Shared().Range(0.0f, config.waitVariance);
    }

    // Held by reference, so the asset must outlive this state.
    const GallerySlotAccessTokenConfig& config;
    std::shared_ptr<PopupGallerySlot> slot;
    std::shared_ptr<MoveNextActorState> choose;
    FSMMachinePtr machine;
    std::shared_ptr<GallerySlotAccessToken> token;
    WaitablePtr<AdvertiseGallerySlotMessageReply> query;
    Stopwatch pauseTimer;
    float pauseSeconds = 0.0f;
};

} // namespace

void GallerySlotAccessTokenConfig::Describe(TypeBuilder<GallerySlotAccessTokenConfig>& type) {
    using Self = GallerySlotAccessTokenConfig;
    type.Field("debug", &Self::debug);
    type.Field("waitDelay", &Self::waitDelay);
    type.Field("waitVariance", &Self::waitVariance);
    type.Field("requireActorInRegion", &Self::requireActorInRegion);
    type.Field("requiredActorInRegion", &Self::requiredActorInRegion);
    type.Field("requiredRegion", &Self::requiredRegion);
}

FSMStatePtr GallerySlotAccessTokenConfig::Create(const GalleryContext& gallery) const {
    std::vector<FSMStatePtr> gates;
    for (const std::shared_ptr<PopupGallerySlot>& slot : gallery.gallerySlots) {
        auto builder = FSMMachine::Build();
        const auto closed = builder.AddState<EmptyFSMState>();
        const auto offers = builder.AddState<SlotOffers>(*this, slot, gallery.visitingActors);
        // One test serves both directions. When it turns false, the Exit of SlotOffers cancels the
        // pending offer and returns the token.
        builder.AddBidirectionalTransition(
            [this, slot] { return slot->CanGiveTokens() && IsRequiredActorThere(); }, closed, offers);
        gates.push_back(std::make_shared<SubstateFSMState>(builder.Finish(true, true, debug)));
    }
    return std::make_shared<CompositeFSMState>(std::move(gates));
}

bool GallerySlotAccessTokenConfig::IsRequiredActorThere() const {
    // With the switch off or either reference empty, the condition does not apply and the gate
    // depends on the slot alone.
    if (!requireActorInRegion || !requiredActorInRegion || !requiredRegion)
        return true;
    return Inject::Get<IActorRegionChangeBroadcaster>()->IsActorInRegion(requiredActorInRegion->Id(),
                                                                         requiredRegion->Id());
}

} // namespace Marovane::Galleries
