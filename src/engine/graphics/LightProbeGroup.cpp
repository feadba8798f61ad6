/*
 * Blends an ambient colour for a point out of the probes of the enabled groups. Enabling or
 * disabling a group enters it in or strikes it from the list that AmbientAt walks. Nothing is
 * cached there: each call places every probe anew, so a moved group counts at once.
 */
#include "engine/graphics/LightProbeGroup.h"

#include "engine/graphics/EnabledList.h"
#include "engine/scene/Transform.h"

#include <array>

namespace Engine {
namespace {

/// Enough for a smooth blend between the corners of a cell, few enough to stay local.
constexpr std::size_t blendedProbes = 4;

// An infinite distance marks a slot that no probe has filled. Such slots sort behind the filled
// ones.
struct Nearby {
    float distanceSquared = infinity;
    Vec3 color{0};
};

} // namespace

void LightProbeGroup::Probe::Describe(TypeBuilder<Probe>& type) {
    type.Field("position", &Probe::position);
    type.Field("ambientColor", &Probe::ambientColor);
}

void LightProbeGroup::Describe(TypeBuilder<LightProbeGroup>& type) {
    type.Field("probes", &LightProbeGroup::probes);
}

std::optional<Color> LightProbeGroup::AmbientAt(Vec3 point) {
    std::array<Nearby, blendedProbes> nearest;
    for (const LightProbeGroup* group : EnabledList<LightProbeGroup>::All()) {
        const Transform& transform = group->GetTransform();
        for (const Probe& probe : group->probes) {
            const Vec3 offset = transform.TransformPoint(probe.position) - point;
            const Nearby candidate{glm::dot(offset, offset), probe.ambientColor.Rgb()};

            // Kept in order, nearest first.
            auto place =
                std::ranges::upper_bound(nearest, candidate.distanceSquared, {}, &Nearby::distanceSquared);
            // No nearer than the four already kept; on a tie the earlier probe stays.
            if (place == nearest.end())
                continue;
            // Makes room by dropping the farthest: squares 1, 4, 9, 16 and a candidate of 5 become
            // 1, 4, 5, 9.
            std::move_backward(place, nearest.end() - 1, nearest.end());
            *place = candidate;
        }
    }

    if (nearest.front().distanceSquared == infinity)
        return std::nullopt;

    // A point on a probe takes its colour exactly.
    constexpr float touching = 1e-6f;
    Vec3 sum{0};
    float weights = 0;
    for (const Nearby& probe : nearest) {
        if (probe.distanceSquared == infinity)
            break;
        // Probes at distances 1 and 2 weigh 1 and 0.25, so the nearer gives 80% of the colour.
        const float weight = 1 / std::max(probe.distanceSquared, touching);
        sum += probe.color * weight;
        weights += weight;
    }
    const Vec3 blended = sum / weights;
    return Color{blended.r, blended.g, blended.b};
}

void LightProbeGroup::OnEnable() {
    EnabledList<LightProbeGroup>::Add(this);
}

void LightProbeGroup::OnDisable() {
    EnabledList<LightProbeGroup>::Remove(this);
}

} // namespace Engine
