/*
 * Builds the state machine that runs one gallery. It rebuilds the idle spots first, and only then
 * enters the state that composes visiting and slots, so those start with the spots already chosen.
 * An optional active config guards the whole.
 */
#include "game/gallery/visits/GalleryFSMConfig.h"

#include "game/core/fsm/StockStates.h"

namespace Marovane::Galleries {

namespace {

class RebuildIdleSpotsState final : public IFSMState {
public:
    RebuildIdleSpotsState(std::shared_ptr<IdleSpotPoller> spotPoller, int maxSpots)
        : spotPoller(std::move(spotPoller)), maxSpots(maxSpots) {}

    void Enter() override {
        spotPoller->BeginRebuild(maxSpots);
        updates = 0;
    }

    void Update(float) override { ++updates; }

    /// Waits for the worker, if it must.
    void Exit() override { spotPoller->CompleteRebuild(); }

    // Needs at least one update, then ends as soon as the worker is done. If it is still busy at
    // the fifth update, the state ends anyway, and Exit does the waiting.
    bool IsDone() const { return updates > 0 && (spotPoller->IsRebuildReady() || updates >= MaxUpdates); }

private:
    static constexpr int MaxUpdates = 5;

    std::shared_ptr<IdleSpotPoller> spotPoller;
    int maxSpots;
    int updates = 0;
};

} // namespace

void GalleryFSMConfig::Describe(TypeBuilder<GalleryFSMConfig>& type) {
    type.Field("visitingConfig", &GalleryFSMConfig::visitingConfig).Required();
    type.Field("slotConfig", &GalleryFSMConfig::slotConfig).Required();
    type.Field("activeConfig", &GalleryFSMConfig::activeConfig);
    type.Field("maxSpots", &GalleryFSMConfig::maxSpots);
    type.Field("debug", &GalleryFSMConfig::debug);
}

FSMMachinePtr GalleryFSMConfig::Create(GalleryContext context) const {
    const auto gallery = std::make_shared<const GalleryContext>(std::move(context));
    // A limit of 0 or less means no limit, as the point count is then always the smaller number.
    const int spotLimit = maxSpots < 1 ? std::numeric_limits<int>::max() : maxSpots;

    auto builder = FSMMachine::Build();
    const auto rebuild = builder.AddState<RebuildIdleSpotsState>(gallery->spotPoller, spotLimit);
    const auto running =
        builder.AddState(ComposeStates(visitingConfig->CreateFSM(gallery), slotConfig->Create(*gallery)));
    builder.AddTransition([rebuild] { return rebuild->IsDone(); }, rebuild, running);

    if (activeConfig)
        activeConfig->AddActiveCondition(builder, rebuild);
    return builder.Finish(true, true, debug);
}

} // namespace Marovane::Galleries
