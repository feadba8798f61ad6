/*
 * Streams the parts of the world by their rules. OnCreate pairs each config with a streamable of
 * its own, and each late update then goes through the pairs, loads or unloads them, and last of
 * all picks the main one. ForceUpdate runs the same pass on demand after polling the regions, and
 * OnDisable unloads what is loaded.
 */
#include "game/venue/streaming/MonoEnvironmentStreamer.h"

#include <limits>

namespace Marovane::VenueFlow {

void EnvironmentStreamingConfig::Describe(TypeBuilder<EnvironmentStreamingConfig>& type) {
    type.Field("streamAction", &EnvironmentStreamingConfig::streamAction).Required();
    type.Field("loadRules", &EnvironmentStreamingConfig::loadRules);
    type.Field("useCustomUnloadRules", &EnvironmentStreamingConfig::useCustomUnloadRules);
    type.Field("unloadRules", &EnvironmentStreamingConfig::unloadRules);
    type.Field("setMainRule", &EnvironmentStreamingConfig::setMainRule);
    type.Field("setMainPriority", &EnvironmentStreamingConfig::setMainPriority);
}

// Without custom rules, loading and unloading leave a gap between them. With load rules A and B
// the part loads when both hold, stays as it is while only A holds, and unloads when neither does.
bool EnvironmentStreamingConfig::WantsUnload(const EnvironmentContext& context) const {
    if (useCustomUnloadRules)
        return !unloadRules.empty() && AllHold(unloadRules, context);
    return !loadRules.empty() && !AnyHolds(loadRules, context);
}

void MonoEnvironmentStreamer::Describe(TypeBuilder<MonoEnvironmentStreamer>& type) {
    type.Field("streamingConfigs", &MonoEnvironmentStreamer::streamingConfigs);
}

bool MonoEnvironmentStreamer::IsReady() const {
    // Tells only that no part is still working, so it is also true when there are no parts at all.
    return std::ranges::none_of(streamedEnvironments,
                                [](const auto& part) { return part.streamable->IsWorking(); });
}

void MonoEnvironmentStreamer::ForceUpdate() {
    // The callback ignores what it is told. The poll comes first so that its effects are in place
    // when the rules are asked.
    context.regionChangeBroadcaster->PollCurrentState([](IActor&, RegionId) {}, true);
    OnLateUpdate();
}

void MonoEnvironmentStreamer::OnCreate() {
    for (const auto& config : streamingConfigs) {
        // Empty entries are dropped here because Stream and ChooseMain use the config without a
        // test.
        if (config)
            streamedEnvironments.push_back({config, config->streamAction->Create()});
    }
}

void MonoEnvironmentStreamer::OnDisable() {
    for (const StreamedEnvironment& environment : streamedEnvironments) {
        if (environment.streamable->State() == StreamableState::Load)
            environment.streamable->Unload();
    }
    InjectBehaviour::OnDisable();
}

void MonoEnvironmentStreamer::OnLateUpdate() {
    for (const StreamedEnvironment& environment : streamedEnvironments)
        Stream(environment);

    ChooseMain();
}

void MonoEnvironmentStreamer::Stream(const StreamedEnvironment& environment) {
    IStreamable& streamable = *environment.streamable;
    const bool isLoaded = streamable.State() == StreamableState::Load;

    // Unloading is asked first and wins when custom unload rules and load rules hold together. The
    // state tests keep Load and Unload from being repeated in every frame.
    if (environment.config->WantsUnload(context)) {
        if (isLoaded)
            streamable.Unload();
    } else if (!isLoaded && AllHold(environment.config->loadRules, context)) {
        streamable.Load();
    }
}

void MonoEnvironmentStreamer::ChooseMain() {
    IStreamable* candidate = nullptr;
    // The first call starts from the member's 0, so priority 1 can win but 0 cannot. Later calls
    // start from the lowest int, and then 0 or -5 can win too.
    int highest = std::exchange(priorityToBeat, std::numeric_limits<int>::min());

    for (const auto& [config, streamable] : streamedEnvironments) {
        // The comparison is strict, so of two parts with priority 5 the earlier one wins. It also
        // comes before the rule, which is asked only where it could change the result. Whether the
        // part is loaded plays no role.
        if (config->setMainPriority > highest && config->setMainRule &&
            config->setMainRule->IsRuleFulfilled(context)) {
            candidate = streamable.get();
            highest = config->setMainPriority;
        }
    }

    if (candidate == main)
        return;

    // The old main part is released before the new one is set, so two are never marked at once.
    if (main)
        main->SetMain(false);
    main = candidate;
    if (main)
        main->SetMain(true);
}

} // namespace Marovane::VenueFlow
