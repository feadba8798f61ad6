#pragma once

#include "framework/core/startup/Initializer.h"
#include "framework/services/startup/ServiceModule.h"

#include <cstdint>
#include <vector>

namespace Tolvex::Services {

/// The modules of one platform, in the order in which they are built.
class ServiceBuilderBuildTarget : public Asset {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const;

    static void Describe(TypeBuilder<ServiceBuilderBuildTarget>& type);

private:
    std::vector<Ref<ServiceModule>> modules;
};

class ServiceBuilderStandalone final : public ServiceBuilderBuildTarget {};

class ServiceBuilderSteam final : public ServiceBuilderBuildTarget {
public:
    struct AchievementConfig {
        float uploadTimeLimitSeconds = 60.0f;
        bool autoUpload = true;

        static void Describe(TypeBuilder<AchievementConfig>& type);
    };

    static void Describe(TypeBuilder<ServiceBuilderSteam>& type);

private:
    AchievementConfig achievementSettings;
};

/// An entry of the start-up list that creates the service monitor and builds services on it.
class AServiceBuilder : public InitializeableScriptableObject {
public:
    void Initialize() const final;

    virtual void BuildServices(IServiceMonitor& monitor) const = 0;
};

/// Builds the modules of the platform that the game is built for, and then runs the post-process actions.
/// An exception from either ends the start-up.
class ServiceBuilder final : public AServiceBuilder {
public:
    enum class BuilderTarget : std::uint32_t {
        None = 0,
        Standalone = 1u << 0,
        Steam = 1u << 1,
        GOG = 1u << 2,
        IOS = 1u << 3,
        Android = 1u << 4,
        Switch = 1u << 5,
        Demo = 1u << 29,
        Debug = 1u << 30,
        Editor = 1u << 31,
    };

    /// The game is the touch build wherever it runs.
    static constexpr BuilderTarget BuiltTarget = BuilderTarget::Android;

    void BuildServices(IServiceMonitor& monitor) const override;

    /// The modules that this build runs, or null when no target fits it.
    const ServiceBuilderBuildTarget* ChosenTarget() const;

    static void Describe(TypeBuilder<ServiceBuilder>& type);

private:
    struct SBT {
        BuilderTarget target = BuilderTarget::None;
        Ref<ServiceBuilderBuildTarget> builder;

        static void Describe(TypeBuilder<SBT>& type);
    };

    const SBT* ChooseTarget() const;

    std::vector<SBT> builders;
    std::vector<Ref<ServiceBuilderPostprocessActions>> postprocessActions;
};

} // namespace Tolvex::Services
