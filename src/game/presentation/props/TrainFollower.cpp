/*
 * Builds a closed curve as a table of points with running distances, and moves a train along it by
 * distance. LoopPath fills the table once in OnCreate; At looks up a distance in it and turns the
 * result into a world placement. Each frame TrainFollower advances travelled, works backwards from
 * the locomotive to find both ends of each carriage, and has Place set body and wheels from them.
 */
#include "game/presentation/props/TrainFollower.h"

#include "engine/base/Time.h"

namespace Marovane::Presentation {

namespace {

constexpr int SamplesPerSpan = 16;
constexpr float HeadingReach = 0.05f;

// De Casteljau's construction by repeated blends; a share of 0 gives a, and 1 gives d.
Vec3 CubicBezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float share) {
    const Vec3 middle = Lerp(b, c, share);
    return Lerp(Lerp(Lerp(a, b, share), middle, share), Lerp(middle, Lerp(c, d, share), share), share);
}

void PlaceWheels(const Handle<Transform>& wheels, const Placement& placement) {
    if (wheels)
        wheels->SetPositionAndRotation(placement.position, placement.rotation);
}

} // namespace

void LoopPath::Describe(TypeBuilder<LoopPath>& type) {
    type.Field("points", &LoopPath::points).Required();
}

void LoopPath::OnCreate() {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int index) { return points[Modulo(index, count)]; };
    // The spans on both sides of a point use the same handle with opposite signs, so the curve
    // passes through it without a kink.
    const auto handle = [&](int index) { return (point(index + 1) - point(index - 1)) / 5.0f; };

    // The one extra sample closes the loop: 4 points give 65 samples, the last at point(4), which
    // wraps to point 0. Fewer than two points give none.
    for (int i = 0; count > 1 && i <= count * SamplesPerSpan; ++i) {
        const int span = i / SamplesPerSpan;
        const float share = static_cast<float>(i % SamplesPerSpan) / SamplesPerSpan;
        const Vec3 position = CubicBezier(point(span), point(span) + handle(span),
                                          point(span + 1) - handle(span + 1), point(span + 1), share);

        const Sample last = samples.empty() ? Sample{position, 0.0f} : samples.back();
        samples.push_back({position, last.distance + glm::distance(last.position, position)});
    }
}

Vec3 LoopPath::LocalPointAt(float distance) const {
    if (samples.empty() || samples.back().distance <= 0.0f)
        return Vec3(0.0f);

    const float along = Repeat(distance, samples.back().distance);
    // Keeping the first and last samples out of the search means next has a predecessor and is
    // never the end. Between samples at 2.0 and 2.5, a distance of 2.1 blends by 0.2.
    const auto next =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, along, {}, &Sample::distance);
    const Sample& previous = *std::prev(next);
    return Lerp(previous.position, next->position, InverseLerp(previous.distance, next->distance, along));
}

Placement LoopPath::At(float distance) const {
    const Transform& transform = GetTransform();
    const Vec3 heading = LocalPointAt(distance + HeadingReach) - LocalPointAt(distance - HeadingReach);
    return {transform.TransformPoint(LocalPointAt(distance)), transform.Rotation() * LookRotation(heading)};
}

void TrainFollower::Carrige::Describe(TypeBuilder<Carrige>& type) {
    type.Field("frontWheelsTransform", &Carrige::frontWheelsTransform);
    type.Field("backWheelsTransform", &Carrige::backWheelsTransform);
    type.Field("carrigeTransform", &Carrige::carrigeTransform).Required();
}

void TrainFollower::Describe(TypeBuilder<TrainFollower>& type) {
    type.Field("pc", &TrainFollower::pc).Required();
    type.Field("speed", &TrainFollower::speed);
    type.Field("carriges", &TrainFollower::carriges);
    type.Field("locomotiveLength", &TrainFollower::locomotiveLength);
    type.Field("carrigeLength", &TrainFollower::carrigeLength);
    type.Field("distanceBetweenCarriges", &TrainFollower::distanceBetweenCarriges);
    type.Field("wobbleFreq", &TrainFollower::wobbleFreq);
    type.Field("wobbleMagn", &TrainFollower::wobbleMagn);
    type.Field("speedVariationFreq", &TrainFollower::speedVariationFreq);
    type.Field("speedVariationMagn", &TrainFollower::speedVariationMagn);
}

void TrainFollower::OnUpdate() {
    travelled +=
        PerlinNoise(Time::Now() * speedVariationFreq, 0.0f) * speedVariationMagn + speed * Time::Delta();

    float front = travelled;
    for (std::size_t i = 0; i < carriges.size(); ++i) {
        // With the default lengths of 3 and gap of 1, a travelled of 20 puts the locomotive at 20
        // to 17, and the next carriages at 16 to 13 and 12 to 9.
        const float back = front - (i == 0 ? locomotiveLength : carrigeLength);
        Place(i, front, back);
        front = back - distanceBetweenCarriges;
    }
}

void TrainFollower::Place(std::size_t index, float front, float back) const {
    const Carrige& carriage = carriges[index];
    const Placement frontWheels = pc->At(front);
    const Placement backWheels = pc->At(back);

    Transform& body = *carriage.carrigeTransform;
    body.SetPositionAndRotation(Lerp(frontWheels.position, backWheels.position, 0.5f),
                                Nlerp(frontWheels.rotation, backWheels.rotation, 0.5f));

    Vec3 angles = body.LocalEulerAngles();
    // A noise of 0.5 gives no roll, and 0 or 1 the full wobbleMagn to either side. The index picks
    // another strip of noise, so the carriages do not sway in step.
    angles.z = wobbleMagn * (PerlinNoise(Time::Now() * wobbleFreq, static_cast<float>(index)) - 0.5f) * 2.0f;
    body.SetLocalEulerAngles(angles);

    // After the body, in case they are its children.
    PlaceWheels(carriage.frontWheelsTransform, frontWheels);
    PlaceWheels(carriage.backWheelsTransform, backWheels);
}

} // namespace Marovane::Presentation
