/*
 * Weighs a frame of 10,000 idle components against a bare loop of as many virtual calls, and
 * reports the frame's allocations and time.
 */
#include "Harness.h"
#include "engine/scene/GameObject.h"

namespace Marovane {
namespace {

struct IdleComponent : Component {
    void OnUpdate() override {}
};

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() {}
};

void IdleFrame(benchmark::State& state) {
    constexpr int count = 10'000;
    Bench::Stage stage;
    // The plain loop draws nothing, so drawing in the frame would distort the ratio.
    Window::SkipDrawing(true);

    std::vector<std::unique_ptr<Updatable>> plain;
    for (int i = 0; i < count; ++i)
        GameObject::Create("Idle").AddComponent<IdleComponent>();
    for (int i = 0; i < count; ++i)
        plain.push_back(std::make_unique<Updatable>());

    const auto frame = [] { Bench::Stage::Step(); };
    const auto plainLoop = [&] {
        // Lets the pointer escape, which keeps the compiler from proving the calls empty and
        // dropping the loop.
        benchmark::DoNotOptimize(plain.data());
        for (const auto& each : plain)
            each->Update();
    };

    Bench::ReportAllocations(state, frame);
    Bench::ReportRatio(state, frame, plainLoop);
    Bench::Time(state, frame);
}

MAROVANE_BENCHMARK("Scene/IdleFrame", IdleFrame);

} // namespace
} // namespace Marovane
