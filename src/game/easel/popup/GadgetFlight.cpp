/*
 * Animates one gadget along an arc into the backpack, frame by frame, and then resets its scale
 * and local rotation, but not its position, which is left to the caller.
 */
#include "game/easel/popup/GadgetFlight.h"

#include "engine/base/Random.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Easel {

void GadgetFlight::Describe(TypeBuilder<GadgetFlight>& type) {
    type.Field("interpolationTime", &GadgetFlight::interpolationTime);
    type.Field("yOffsetCurve", &GadgetFlight::yOffsetCurve);
    type.Field("yOffsetMultiplier", &GadgetFlight::yOffsetMultiplier);
    type.Field("rotRandomInterval", &GadgetFlight::rotRandomInterval);
    type.Field("endScale", &GadgetFlight::endScale);
}

Routine GadgetFlight::Fly(Handle<Transform> gadget, Handle<Transform> pivot,
                          Handle<Transform> backpack) const {
    const Vec3 start = gadget->Position();
    const Quat startRotation = pivot->Rotation();
    // Kept in local terms, so that it still fits if the parent turns during the flight.
    const Quat restRotation = pivot->LocalRotation();
    const auto randomAngle = [this] { return Random::Shared().Range(-rotRandomInterval, rotRandomInterval); };
    const Vec3 tumble{randomAngle(), randomAngle(), randomAngle()};

    // Ends early if the backpack goes away. With a time of zero the body never runs, so nothing is
    // divided by zero.
    for (const Stopwatch stopwatch = Stopwatch::Create();
         stopwatch.Elapsed() < interpolationTime && backpack;) {
        const float share = stopwatch.Elapsed() / interpolationTime;
        const float height = yOffsetCurve.Evaluate(share) * yOffsetMultiplier;
        // The backpack's position is read anew each frame, so the flight follows a walking
        // painter. Halfway, with an endScale of 0.2, the scale is 0.6.
        gadget->SetPosition(Lerp(start, backpack->Position(), share) + Axis::up * height);
        gadget->SetLocalScale(Vec3(Lerp(1.0f, endScale, share)));
        pivot->SetRotation(startRotation * FromEuler(tumble * share));
        co_await NextFrame{};
    }

    gadget->SetLocalScale(Vec3(1.0f));
    pivot->SetLocalRotation(restRotation);
}

} // namespace Marovane::Easel
