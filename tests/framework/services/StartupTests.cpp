/*
 * Builds services from YAML and reads the outcome from a shared string. Run wraps a list of
 * targets in a builder, initializes it and takes the Trace, to which each Mark module that runs
 * adds its text and the FullStop action a period. So "ab." means that a and b ran in that order
 * and postprocessing followed. The later tests cover the choice of platform, preloading by label
 * and the resolving of paths.
 */
#include "engine/base/Folders.h"
#include "framework/services/settings/Settings.h"
#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceBuilder.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Services {
namespace {

struct Trace {
    std::string text;
};

struct Mark final : ServiceModule {
    void BuildServices(IServiceBuilder&, IServiceMonitor&) const override { Global<Trace>().text += mark; }

    // Shorthand lets YAML give the field as a bare scalar, so !Mark x sets mark to x.
    static void Describe(TypeBuilder<Mark>& type) { type.Field("mark", &Mark::mark).Shorthand(); }

    std::string mark;
};

struct FullStop final : ServiceBuilderPostprocessActions {
    void Postprocess(IServiceMonitor&) const override { Global<Trace>().text += '.'; }
};

class Startup : public ServicesFixture {
protected:
    Startup() {
        Types().Add<Mark>("Mark");
        Types().Add<FullStop>("FullStop");
    }

    /// What the modules and actions of a builder with these targets leave behind.
    static std::string Run(const std::string& targets) {
        // The null action has to be skipped. YAML allows a trailing comma in a flow list, so the
        // results of Target can simply be joined.
        const std::string yaml =
            "!ServiceBuilder {postprocessActions: [null, !FullStop {}], builders: [" + targets + "]}";
        LoadYaml<ServiceBuilder>(yaml)->Initialize();
        return std::exchange(Global<Trace>().text, "");
    }

    static std::string Target(std::string_view flags, std::string_view modules) {
        return fmt::format("{{target: {}, builder: {{modules: [{}]}}}},", flags, modules);
    }
};

} // namespace

TEST_F(Startup, BuildsTheModulesOfTheBestFittingTargetAndThenPostprocesses) {
    // The Android target wins although None is listed first, so the closer fit counts and not the
    // position.
    EXPECT_EQ(Run(Target("None", "!Mark x") + Target("Android", "!Mark a, null, !Mark b")), "ab.");
    EXPECT_EQ(log.Take(LogLevel::Info, "BuildServiceTime Mark: "), 2);

    // Between equal fits the first one listed wins. In the next check None serves because the
    // Editor target does not fit.
    EXPECT_EQ(Run(Target("Android", "!Mark a") + Target("Android", "!Mark x")), "a.");
    EXPECT_EQ(Run(Target("Editor", "!Mark x") + Target("None", "!Mark a")), "a.");
}

TEST_F(Startup, RunsNothingWithoutAFittingTarget) {
    // Android alone fits, but together with Debug it does not, so one matching flag is not enough.
    // The missing period shows that postprocessing is skipped too.
    EXPECT_EQ(Run(Target("Standalone", "!Mark x") + Target("[Android, Debug]", "!Mark x")), "");
    // The best fit has no builder, and None does not step in for it.
    EXPECT_EQ(Run("{target: Android}," + Target("None", "!Mark x")), "");

    EXPECT_EQ(log.Take(LogLevel::Error, "No build target for services"), 2);
}

TEST_F(Startup, APlatformModuleFollowsTheForcedPlatform) {
    const auto module = LoadYaml<ServiceModule>(
        "!PlatformServiceModule {standaloneModule: !Mark d, switchModule: !Mark c, phoneModule: !Mark p}");

    Build(*module);
    // The flags stay set as the loop goes on, so the trace shows their rank: d with none, p with
    // phone, c once switch joins it, d again once standalone does.
    for (bool* forced : {&Settings::forcePhonePlatform, &Settings::forceSwitchPlatform,
                         &Settings::forceStandalonePlatform}) {
        *forced = true;
        Build(*module);
    }

    EXPECT_EQ(Global<Trace>().text, "dpcd");
}

TEST_F(Startup, LabelledAssetsArePreloadedOnce) {
    // A broken asset, so that the attempt to load it shows in the log.
    Assets::AddYaml("shared", "!PathDefinition {assetLabels: [Early], colour: red}");
    const auto action =
        LoadYaml<ServiceBuilderPostprocessActions>("!PreloadAssetsPostProcessAction {label: Early}");

    action->Postprocess(Monitor());
    action->Postprocess(Monitor());
    Step();

    EXPECT_EQ(log.Take(LogLevel::Error, "colour"), 1);
}

TEST_F(Startup, ALabelThatNoAssetCarriesLeavesThePreloadToTheNextAction) {
    Assets::AddYaml("shared", "!PathDefinition {assetLabels: [Early], colour: red}");
    const auto misspelt =
        LoadYaml<ServiceBuilderPostprocessActions>("!PreloadAssetsPostProcessAction {label: Erly}");
    const auto right =
        LoadYaml<ServiceBuilderPostprocessActions>("!PreloadAssetsPostProcessAction {label: Early}");

    // An action that finds no asset must not use up the one preload, or the right label after it
    // would load nothing.
    misspelt->Postprocess(Monitor());
    right->Postprocess(Monitor());
    Step();

    EXPECT_EQ(log.Take(LogLevel::Info, "Preload Postprocess Label"), 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "colour"), 1);
}

TEST_F(Startup, PathsResolveThroughTheirDefinition) {
    const auto playerData = Assets::Load<PathDefinition>("startup/Paths/PlayerData");
    const auto bare = LoadYaml<PathDefinition>("!PathDefinition {path: '%persistentData%'}");
    const auto rooted =
        LoadYaml<PathDefinition>("!PathDefinition {path: a/../b, resolvers: [null, !PathResolverRooted {}]}");

    // An absolute sub-path replaces the definition's folder, a definition without resolvers leaves
    // %persistentData% as text, and %data% is resolved even without a definition. The rooted one
    // turns a/../b into b below the working directory.
    const std::pair<ResolvablePath, Path> cases[] = {
        {{playerData, "Saves"}, Folders::PersistentData() / "Saves"},
        {{playerData, ""}, Folders::PersistentData()},
        {{playerData, "/elsewhere"}, "/elsewhere"},
        {{bare, "Saves"}, "%persistentData%/Saves"},
        {{rooted, ""}, std::filesystem::current_path() / "b"},
        {{nullptr, "%data%/Settings.ini"}, Folders::Data() / "Settings.ini"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path.Resolve().string(), expected.string());
}

} // namespace Tolvex::Services
