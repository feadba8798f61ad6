/*
 * Drives the start-up of services: Initialize creates the persistent monitor, one build target is
 * chosen by its flags, its modules run in their authored order, and the post-process actions
 * follow. Modules and actions share that monitor and go through the same timed loop.
 */
#include "framework/services/startup/ServiceBuilder.h"

#include "engine/base/Product.h"
#include "engine/base/Time.h"
#include "framework/services/ServiceMonitor.h"

namespace Tolvex::Services {
namespace {

/// Runs the steps that are not empty, and logs the seconds that each took.
template<class Step, class Run>
void RunTimed(std::string_view label, const std::vector<Ref<Step>>& steps, Run run) {
    for (const Ref<Step>& step : steps) {
        if (!step)
            continue;

        const double start = Time::WallSeconds();
        run(*step);
        // Logged only after the step returns, so a step that throws leaves no time behind.
        Log::Info("{} {}: {:.2f}", label, step->Name(), Time::WallSeconds() - start);
    }
}

} // namespace

void ServiceBuilderBuildTarget::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    RunTimed("BuildServiceTime", modules,
             [&](const ServiceModule& module) { module.BuildServices(builder, monitor); });
}

void ServiceBuilderBuildTarget::Describe(TypeBuilder<ServiceBuilderBuildTarget>& type) {
    type.Field("modules", &ServiceBuilderBuildTarget::modules);
}

void ServiceBuilderSteam::AchievementConfig::Describe(TypeBuilder<AchievementConfig>& type) {
    type.Field("uploadTimeLimitSeconds", &AchievementConfig::uploadTimeLimitSeconds);
    type.Field("autoUpload", &AchievementConfig::autoUpload);
}

void ServiceBuilderSteam::Describe(TypeBuilder<ServiceBuilderSteam>& type) {
    // Brings in the modules field, which the base class describes.
    type.Base<ServiceBuilderBuildTarget>();
    type.Field("achievementSettings", &ServiceBuilderSteam::achievementSettings);
}

void AServiceBuilder::Initialize() const {
    BuildServices(ServiceMonitor::CreatePersistent());
}

void ServiceBuilder::BuildServices(IServiceMonitor& monitor) const {
    Log::Info("Initialize Services, Version: '{}', target {}", Product::Version(), EnumName(BuiltTarget));

    const SBT* chosen = ChooseTarget();
    // Covers both no fitting entry and a fitting entry without a builder. Either way the
    // post-process actions are skipped too.
    if (!chosen || !chosen->builder) {
        Log::Error("No build target for services");
        return;
    }

    // Can be a local, because Build hands each service to StaticServiceAccessor and the builder
    // keeps nothing.
    IServiceBuilder builder;
    chosen->builder->BuildServices(builder, monitor);

    RunTimed("PostprocessTime", postprocessActions,
             [&](const ServiceBuilderPostprocessActions& action) { action.Postprocess(monitor); });
}

/// Of the targets with no flag that this build lacks, the highest; of equals, the first.
const ServiceBuilder::SBT* ServiceBuilder::ChooseTarget() const {
    // Every bit except those of BuiltTarget. With Android (bit 4), an entry for Android | Debug
    // still has bit 30 left after the mask and is rejected.
    constexpr auto foreignFlags = ~static_cast<std::uint32_t>(BuiltTarget);

    const SBT* best = nullptr;
    for (const SBT& candidate : builders) {
        const bool fits = (static_cast<std::uint32_t>(candidate.target) & foreignFlags) == 0;
        // An entry of None has no bits and so fits any build, but its value 0 loses to Android's
        // 16, wherever it stands in the list. The strict comparison keeps the earlier of two equal
        // entries.
        if (fits && (!best || candidate.target > best->target))
            best = &candidate;
    }
    return best;
}

const ServiceBuilderBuildTarget* ServiceBuilder::ChosenTarget() const {
    const SBT* chosen = ChooseTarget();
    // Also null when the chosen entry has no builder.
    return chosen ? chosen->builder.get() : nullptr;
}

void ServiceBuilder::SBT::Describe(TypeBuilder<SBT>& type) {
    type.Field("target", &SBT::target);
    type.Field("builder", &SBT::builder);
}

void ServiceBuilder::Describe(TypeBuilder<ServiceBuilder>& type) {
    type.Field("builders", &ServiceBuilder::builders);
    type.Field("postprocessActions", &ServiceBuilder::postprocessActions);
}

} // namespace Tolvex::Services
