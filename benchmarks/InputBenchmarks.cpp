#include "Harness.h"
#include "engine/physics/Physics.h"
#include "game/input/MonoInputUpdater.h"
#include "game/input/intents/TouchClickIntentBroadcaster.h"
#include "game/input/polled/UIBarredPlayerInput.h"
#include "support/FakeDevices.h"
#include "support/InputStage.h"

namespace Marovane::InputManagement {
namespace {

/// A crowded square: 60 interactables of two colliders each, all within range of the character.
struct Square {
    Square() {
        Window::SkipDrawing(true);
        Inject::OverrideAlias<IViewport>(&view);
        InputStage::AddGround();
        for (int index = 0; index < 60; ++index)
            InputStage::AddProp("Prop", {27.0f + index % 10 * 0.6f, 0.0f, 28.0f + index / 10 * 0.6f});

        motor.position = {30.0f, 0.0f, 30.0f};
        broadcaster.AddWantMoveToDestinationListener([this](Vec3, bool) { return ++walks > 0; }, 0);
        broadcaster.Enable();
    }

    ~Square() { Inject::ClearAlias<IViewport>(&view); }

    InputStage::TopView view;
    InputStage::StandingMotor motor;
    Bench::Stage stage;
    GameObject& host = InputStage::AddInputComponents();
    UIBarredPlayerInput input{*MonoInputUpdater::Instance(), *Inject::Get<IPlayerInput>()};
    TouchClickIntentBroadcaster broadcaster{input, 0, motor};
    int walks = 0;
};

/// A whole frame in which a finger drags over the ground, a key is tapped and the wheel turns.
void Frame(benchmark::State& state) {
    Square square;
    Fake::FingerDown(1, {100.0f, 100.0f});

    int frames = 0;
    const auto frame = [&] {
        Fake::FingerMove(1, {100.0f + static_cast<float>(++frames % 50), 100.0f});
        Fake::KeyDown(SDL_SCANCODE_P);
        Fake::KeyUp(SDL_SCANCODE_P);
        Fake::Wheel(1);
        Bench::Stage::Step();
        square.broadcaster.Update();
    };

    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
    if (square.walks != frames)
        state.SkipWithError("Some frames did not steer the character.");
}

/// The search for what is near, with its ancestor look-ups, over the bare sphere query.
void Proximity(benchmark::State& state) {
    Square square;
    std::array<Collider*, maxQueryColliders> colliders;

    const auto update = [&] { square.broadcaster.Update(); };
    const auto query = [&] {
        benchmark::DoNotOptimize(Physics::OverlapSphere(
            square.motor.position, TouchClickIntentBroadcaster::proximityRadius, colliders));
    };

    Bench::ReportRatio(state, update, query);
    Bench::Time(state, update);
}

MAROVANE_BENCHMARK("Input/Frame", Frame);
MAROVANE_BENCHMARK("Input/Proximity", Proximity);

} // namespace
} // namespace Marovane::InputManagement
