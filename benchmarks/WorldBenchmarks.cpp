#include "Harness.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/pipeline/DrawList.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "game/activation/ActivateableRenderers.h"
#include "game/actors/ActorEntity.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/lod/LODSelector.h"
#include "game/saving/Marshaller.h"
#include "game/world/regions/RegionShapes.h"

#include <ctime>
#include <map>
#include <set>

namespace Marovane {
namespace {

/// Extra townspeople, who walk between the street and the gallery corner.
class Walkers {
public:
    Walkers(int count, std::uint32_t firstId) : root(GameObject::Create("Walkers")) {
        const auto person = Assets::Load<Template>("people/townspeople/Pia");
        for (int i = 0; i < count; ++i) {
            auto definition = std::make_shared<ActorDefinition>();
            definition->id = firstId + i;

            GameObject& walker =
                person->Instantiate({.parent = &root, .position = Anywhere(), .active = false});
            actors.push_back(walker.GetComponent<Actors::ActorEntity>());
            actors.back()->definition = std::move(definition);
            walker.SetActive(true);
        }
    }

    void KeepWalking() {
        for (Actors::ActorEntity* actor : actors) {
            if (!actor->Motor().TryGetTarget() || actor->Motor().DistanceToTarget() < 2.0f)
                actor->Motor().SetTarget(Anywhere());
        }
    }

private:
    static Vec3 Anywhere() {
        const Vec3 point(Random::Shared().Range(-29.0f, 33.0f), 0.0f, Random::Shared().Range(-6.0f, 8.0f));
        return Navigation::SamplePosition(point, 8.0f).value();
    }

    GameObject& root;
    std::vector<Actors::ActorEntity*> actors;
};

void BeginCareer(Bench::Stage& stage) {
    Window::SkipDrawing(true);
    stage.game.StartIn("Game");
    Bench::Stage::Step(10);
    Saving::Marshaller::Load({});
    Bench::Stage::Step(300);
}

/// Seconds of the main thread's own time, which other programs do not lengthen.
double ThreadSeconds(const Bench::Work& work, int rounds) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };

    const double start = now();
    for (int round = 0; round < rounds; ++round)
        work();
    return (now() - start) / rounds;
}

void TownFrame(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);

    std::vector<Walkers> crowds;
    const auto logic = [&] {
        for (Walkers& crowd : crowds)
            crowd.KeepWalking();
        Bench::Stage::Step();
    };
    const auto drawn = [&] {
        Window::SkipDrawing(false);
        logic();
        Graphics::Finish();
        Window::SkipDrawing(true);
    };
    const auto addWalkers = [&](int count, std::uint32_t firstId) {
        crowds.emplace_back(count, firstId);
        ThreadSeconds(logic, 600);
        return ThreadSeconds(logic, 300);
    };

    // Growth compares 24 walkers with 240, since a crowd has no room for 300.
    const double withFew = addWalkers(24, 1000);
    addWalkers(6, 1100);
    const double share = Bench::Compare(logic, drawn);
    state.counters["ratio"] = share / (1.0 - share);
    Bench::ReportAllocations(state, logic);
    Bench::Time(state, logic);

    state.counters["growth"] = addWalkers(210, 2000) / withFew;
}

/// `ratio`: the main thread's time for a frame in the town with 30 more people walking that is not drawn, as
/// while the window is hidden, with each figure's batch on over the same with its parts drawn one by one. A batch
/// follows its parts only for a frame that shows them, so the two should cost the same.
void TownUndrawn(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);
    Walkers crowd(30, 1000);
    const auto logic = [&] {
        crowd.KeepWalking();
        Bench::Stage::Step();
    };
    const auto batches = Scenes::FindComponents<MovingBatch>();
    const auto frameWithBatches = [&](bool isOn) {
        for (MovingBatch* batch : batches)
            batch->SetEnabled(isOn);
        ThreadSeconds(logic, 5);
        return ThreadSeconds(logic, 40);
    };
    frameWithBatches(true);

    std::array<double, 9> ratios{};
    for (double& ratio : ratios)
        ratio = frameWithBatches(true) / frameWithBatches(false);
    std::ranges::sort(ratios);
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["batches"] = static_cast<double>(batches.size());
    Bench::Time(state, logic);
}

void TownDrawn(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);

    Window::SkipDrawing(false);
    Bench::Stage::Step(3);
    state.counters["level"] = Quality::Level();
    state.counters["cores"] = Quality::UsableCores();
    state.counters["draws"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;

    const auto frame = [] {
        Bench::Stage::Step();
        Graphics::Finish();
    };
    state.counters["main_thread_ms"] = ThreadSeconds(frame, 10) * 1000;
    Bench::Time(state, frame);
}

/// The square's frame with each of the ways in which the town draws less given up in turn, so that the draws and
/// triangles that each saves can be told apart.
void TownDrawnShares(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);
    Window::SkipDrawing(false);

    const auto count = [&state](const std::string& name) {
        Bench::Stage::Step(10);
        state.counters[name + "_draws"] = Graphics::Statistics().drawCalls;
        state.counters[name + "_triangles"] = Graphics::Statistics().triangles;
        state.counters[name + "_shadow_triangles"] = Graphics::Statistics().shadowTriangles;
    };
    count("all");
    // The edges' filter and the window's copy of the screen each cover the screen; the map's wiped patches are
    // copied back from the kept map of still casters.
    state.counters["all_pass_pixels"] = static_cast<double>(Graphics::Statistics().passPixels);

    const int level = LODSelector::Level();
    LODSelector::SetLevel(level == 0 ? 1 : 0);
    count(level == 0 ? "lod1" : "lod0");
    LODSelector::SetLevel(level);

    // Every mesh drawn whole, its pieces out of view and facing away as well.
    DrawList::LeavePiecesOut(false);
    count("whole");
    DrawList::LeavePiecesOut(true);

    // Far houses and furniture drawn near all the same, and how many pixels of a still frame that changes by more
    // than a tenth: what a switch between the two would show. `still_pixels` is the same for the frame drawn again.
    const auto changedPixels = [](const Bitmap& a, const Bitmap& b) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color32 p = a.At(x, y);
                const Color32 q = b.At(x, y);
                changed += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 25;
            }
        }
        return changed;
    };
    Time::SetScale(0);
    Bench::Stage::Step(2);
    const Bitmap withFarThings = Graphics::Screenshot();
    Bench::Stage::Step(2);
    state.counters["still_pixels"] = changedPixels(withFarThings, Graphics::Screenshot());
    std::vector<std::pair<MeshRenderer*, float>> farThings;
    for (Renderer* renderer : Renderer::All()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        if (meshRenderer && meshRenderer->farFrom > 0 && !MovingBatch::IsBatch(*meshRenderer))
            farThings.emplace_back(meshRenderer, std::exchange(meshRenderer->farFrom, 0.0f));
    }
    Bench::Stage::Step(2);
    state.counters["far_switch_pixels"] = changedPixels(withFarThings, Graphics::Screenshot());
    Time::SetScale(1);
    count("nearThings");
    for (auto [renderer, farFrom] : farThings)
        renderer->farFrom = farFrom;

    // Far figures drawn from their parts all the same.
    const auto batches = Scenes::FindComponents<MovingBatch>();
    std::vector<float> farFrom;
    for (MovingBatch* batch : batches)
        farFrom.push_back(std::exchange(batch->farFrom, 0.0f));
    count("near");
    for (std::size_t i = 0; i < batches.size(); ++i)
        batches[i]->farFrom = farFrom[i];

    // Each figure's parts drawn one by one.
    for (MovingBatch* batch : batches)
        batch->SetEnabled(false);
    count("unbatched");
    for (MovingBatch* batch : batches)
        batch->SetEnabled(true);

    // What is out of view drawn all the same, as the town did before it was switched by the camera.
    for (auto* activateable : Scenes::FindComponents<Activation::ActivateableRenderer>()) {
        activateable->SetEnabled(false);
        for (Renderer* renderer : activateable->Owner().GetComponentsInChildren<Renderer>())
            renderer->SetEnabled(true);
    }
    count("unswitched");

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Graphics::Statistics());
    state.counters["level"] = Quality::Level();
    state.counters["lod"] = level;
}

/// Where a drawn frame of the square spends the processor: its CPU time over all threads and that of the main
/// thread, at the picked level, and with each kind of work given up in turn, frames of each in turns, so that the
/// differences hold on a shared machine.
void TownPixels(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);
    Window::SkipDrawing(false);
    Bench::Stage::Step(30);

    struct Costs {
        double cpu = 0;
        double mainThread = 0;
        int frames = 0;
        int triangles = 0;
    };
    const auto frame = [](Costs& costs) {
        timespec thread{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
        const std::clock_t process = std::clock();
        Bench::Stage::Step();
        Graphics::Finish();
        costs.cpu += static_cast<double>(std::clock() - process) / CLOCKS_PER_SEC;
        timespec after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        costs.mainThread += static_cast<double>(after.tv_sec - thread.tv_sec) +
                            static_cast<double>(after.tv_nsec - thread.tv_nsec) * 1e-9;
        ++costs.frames;
        costs.triangles = Graphics::Statistics().triangles;
    };

    // Each way of drawing less, undone after its frames.
    struct Variant {
        std::string name;
        std::function<void(bool)> apply;
        Costs costs;
    };
    const int picked = Quality::Level();
    std::vector<Variant> variants;
    variants.push_back({"all", [](bool) {}, {}});
    if (picked > 0)
        variants.push_back({"below", [picked](bool on) { Quality::SetLevel(on ? picked - 1 : picked); }, {}});
    variants.push_back({"whole", [](bool on) { DrawList::LeavePiecesOut(!on); }, {}});
    variants.push_back({"unshadowed",
                        [](bool on) {
                            if (Light* sun = Light::Sun())
                                sun->castsShadows = !on;
                        },
                        {}});

    // Every renderer of a shader switched off, for each shader that the square draws.
    std::map<std::string, std::vector<Renderer*>> byShader;
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        std::set<std::string> names;
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (material)
                names.insert(material->ShaderName());
        }
        for (const std::string& name : names)
            byShader[name].push_back(renderer);
    }
    for (auto& [shader, renderers] : byShader) {
        std::string name = "without_" + shader;
        std::ranges::replace(name, '/', '_');
        std::erase(name, '.');
        variants.push_back({name,
                            [&renderers](bool on) {
                                for (Renderer* renderer : renderers)
                                    renderer->SetEnabled(!on);
                            },
                            {}});
    }

    constexpr int rounds = 4;
    constexpr int framesARound = 8;
    for (int round = 0; round < rounds; ++round) {
        for (Variant& variant : variants) {
            variant.apply(true);
            Costs settling;
            frame(settling);
            frame(settling);
            for (int i = 0; i < framesARound; ++i)
                frame(variant.costs);
            variant.apply(false);
        }
    }

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(variants.size());
    for (const Variant& variant : variants) {
        state.counters[variant.name + "_cpu_ms"] = variant.costs.cpu * 1000 / variant.costs.frames;
        state.counters[variant.name + "_main_ms"] = variant.costs.mainThread * 1000 / variant.costs.frames;
        state.counters[variant.name + "_triangles"] = variant.costs.triangles;
    }
    state.counters["level"] = picked;
    state.counters["cores"] = Quality::UsableCores();
    state.counters["draws"] = Graphics::Statistics().drawCalls;
}

void RegionPass(benchmark::State& state) {
    Bench::Stage stage;
    BeginCareer(stage);

    const Walkers walkers(41, 1000);
    for (std::uint32_t i = 0; i < 100; ++i) {
        auto entry = std::make_shared<RegionEntry>();
        entry->id = 1000 + i;
        GameObject::Create("Region").AddComponent<Loitering::CubeRegion>([&](Loitering::CubeRegion& cube) {
            cube.region = entry;
            cube.origin.x = static_cast<float>(i) * 0.6f - 30.0f;
            cube.size = Vec3(4.0f);
        });
    }
    Bench::Stage::Step(30);

    const auto pass = [] { Inject::Get<IActorRegionChangeBroadcaster>()->PollCurrentState(nullptr, true); };
    Bench::ReportAllocations(state, pass);
    Bench::Time(state, pass);
}

MAROVANE_BENCHMARK("World/TownFrame", TownFrame);
MAROVANE_BENCHMARK("World/TownUndrawn", TownUndrawn);
MAROVANE_BENCHMARK("World/TownDrawn", TownDrawn)->MeasureProcessCPUTime();
MAROVANE_BENCHMARK("World/TownDrawnShares", TownDrawnShares)->Iterations(1);
MAROVANE_BENCHMARK("World/TownPixels", TownPixels)->Iterations(1);
MAROVANE_BENCHMARK("World/RegionPass", RegionPass);

} // namespace
} // namespace Marovane
