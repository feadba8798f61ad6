#pragma once

#include "game/contracts/world/IEnvironmentStreamer.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/venue/streaming/EnvironmentRules.h"
#include "game/venue/streaming/IStreamable.h"

namespace Marovane::VenueFlow {

/// A part of the world. It loads when all its load rules hold, and unloads when none does or, with custom
/// unload rules, when all of those hold. An empty list never unloads. One whose data has a mistake is reported,
/// and left out by the streamers that name it.
struct EnvironmentStreamingConfig : Asset {
    Ref<EnvironmentStreamAction> streamAction;
    EnvironmentRules loadRules;
    bool useCustomUnloadRules = false;
    EnvironmentRules unloadRules;
    Ref<EnvironmentRule> setMainRule;
    int setMainPriority = 0;

    static void Describe(TypeBuilder<EnvironmentStreamingConfig>& type);

    bool WantsUnload(const EnvironmentContext& context) const;
};

/// Loads and unloads the parts of the world by their rules in every late frame, and picks the main one.
class MonoEnvironmentStreamer final : public InjectBehaviour, public IEnvironmentStreamer {
public:
    static void Describe(TypeBuilder<MonoEnvironmentStreamer>& type);

    bool IsReady() const override;
    void ForceUpdate() override;

protected:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IEnvironmentStreamer>(this); }
    void OnCreate() override;
    void OnDisable() override;

private:
    struct StreamedEnvironment {
        Ref<EnvironmentStreamingConfig> config;
        std::unique_ptr<IStreamable> streamable;
    };

    void OnLateUpdate() override;
    void Stream(const StreamedEnvironment& environment);
    void ChooseMain();

    std::vector<Ref<EnvironmentStreamingConfig>> streamingConfigs;
    std::vector<StreamedEnvironment> streamedEnvironments;
    EnvironmentContext context;
    IStreamable* main = nullptr;
    int priorityToBeat = 0; ///< In the first choice. After that, any priority can win.
};

} // namespace Marovane::VenueFlow
