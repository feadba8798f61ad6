/*
 * Builds the venue service from the module's own configuration, and starts the initial load as a
 * coroutine on the service monitor. That coroutine awaits the load, lets 300 frames pass and then
 * hands the monitor to the actions in after. A global flag set by SkipThisRun makes Postprocess
 * return at once, which drops the follow-up actions together with the load.
 */
#include "game/venue/VenueServiceModule.h"

#include "game/venue/Venue.h"

namespace Marovane::VenueFlow {

namespace {

constexpr int framesBeforeFollowUp = 300;

struct FirstLoad {
    bool isSkipped = false;
};

} // namespace

void VenueServiceModule::Describe(TypeBuilder<VenueServiceModule>& type) {
    type.Field("curtainsRef", &VenueConfig::curtainsRef);
    type.Field("preloadSettingsRef", &VenueConfig::preloadSettingsRef);
    type.Field("menuScene", &VenueConfig::menuScene).Required();
    type.Field("gameScene", &VenueConfig::gameScene).Required();
}

void VenueServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    builder.Build<VenueService>(std::make_unique<VenueService>(monitor, *this));
}

void VenuePostprocessActions::Describe(TypeBuilder<VenuePostprocessActions>& type) {
    type.Field("after", &VenuePostprocessActions::after);
}

void VenuePostprocessActions::SkipThisRun() {
    Global<FirstLoad>().isSkipped = true;
}

void VenuePostprocessActions::Postprocess(IServiceMonitor& monitor) const {
    if (Global<FirstLoad>().isSkipped)
        return;

    Log::Info("Venue Loading Initial...");
    monitor.StartCoroutine(Run(&monitor));
}

Routine VenuePostprocessActions::Run(IServiceMonitor* monitor) const {
    co_await Venue::LoadInitial();

    // Counted in frames, not seconds: at 60 frames a second the wait is about five seconds, at 30
    // about ten.
    for (int frame = 0; frame < framesBeforeFollowUp; ++frame)
        co_await NextFrame{};

    for (const auto& action : after)
        action->Postprocess(*monitor);
}

} // namespace Marovane::VenueFlow
