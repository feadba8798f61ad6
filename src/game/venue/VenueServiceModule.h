#pragma once

#include "framework/services/startup/ServiceModule.h"
#include "game/venue/VenueService.h"

namespace Marovane::VenueFlow {

class VenueServiceModule final : public ServiceModule, public VenueConfig {
public:
    static void Describe(TypeBuilder<VenueServiceModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
};

/// Starts the first load and, a while after it, the actions that could wait.
class VenuePostprocessActions final : public ServiceBuilderPostprocessActions {
public:
    std::vector<Ref<ServiceBuilderPostprocessActions>> after;

    static void Describe(TypeBuilder<VenuePostprocessActions>& type);

    /// For a run that opens a scene of its own. It must come before start-up.
    static void SkipThisRun();

    void Postprocess(IServiceMonitor& monitor) const override;

private:
    Routine Run(IServiceMonitor* monitor) const;
};

} // namespace Marovane::VenueFlow
