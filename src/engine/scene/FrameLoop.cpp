/*
 * Runs a frame as a fixed sequence of component passes, routines and phase events. The listeners
 * live in one global array indexed by phase, and Step ends by letting the ComponentScheduler free
 * what was destroyed.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

struct PhaseEvents {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    // Sized from the last phase: End is 8, which makes 9 events. A phase added after End would
    // index past the array.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::End) + 1> events;
};

void Raise(FramePhase phase) {
    FrameLoop::On(phase).RaiseGuarded();
}

} // namespace

Event<>& FrameLoop::On(FramePhase phase) {
    return Global<PhaseEvents>().events[static_cast<std::size_t>(phase)];
}

void FrameLoop::Step(double elapsedSeconds) {
    ComponentScheduler& components = Global<ComponentScheduler>();

    Time::BeginFrame(elapsedSeconds);
    Raise(FramePhase::Begin);
    Assets::CompleteRequests();
    Scenes::AdvanceChanges();

    // Runs once for each fixed step that Time hands out, so a frame may have none or several.
    while (Time::NextFixedStep()) {
        components.Run(UpdatePass::Fixed);
        Raise(FramePhase::FixedStep);
        Routines::Step(Routines::Pass::FixedStep);
    }

    components.Run(UpdatePass::Frame);
    Routines::Step(Routines::Pass::Frame);
    Raise(FramePhase::Navigation);
    Raise(FramePhase::Animation);
    components.Run(UpdatePass::Late);
    Raise(FramePhase::Cameras);
    Raise(FramePhase::Layout);

    Raise(FramePhase::BeginRendering);
    Raise(FramePhase::Rendering);

    Routines::Step(Routines::Pass::EndOfFrame);
    Raise(FramePhase::End);
    // Comes last because pointers to destroyed objects must stay usable through all the phases
    // above.
    components.Collect();
}

} // namespace Engine
