/*
 * Turns queued paint inputs into stamps on the canvas surface, working ahead of the caller.
 * MoveNext hands out one stamp at a time, while Poll refills the buffer in rounds that collect
 * inputs and then cast their rays together. Stamps before nextStamp have been handed out, those
 * from it on are waiting.
 */
#include "game/painting/stamping/BufferedCanvasStamper.h"

#include "engine/base/Rotation.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

/// How far a stamp reaches into and out of the surface, in radii.
constexpr float StampDepth = 0.25f;

CanvasStamp StampAtHit(const StampInput& input, const RaycastHit& hit) {
    const float angle = glm::radians(input.angle);
    // The zero w lets the matrix turn this direction without moving it.
    const Vec3 sideways(input.localViewMatrix * Vec4(std::cos(angle), std::sin(angle), 0.0f, 0.0f));
    const Vec3 inwards = -hit.normal;

    return {
        .isPressed = input.isPressed,
        .isValid = true,
        .point = hit.point,
        .angle = LookRotation(inwards, glm::cross(inwards, sideways)),
        .bounds = {input.size, input.size, input.size * StampDepth},
        .patternIndex = input.patternIndex,
        .color = input.color,
        .brushId = input.brushId,
    };
}

StampSettingsByBrush StampSettingsOf(BrushList brushes) {
    return MapByBrushId(brushes, [](const Ref<BrushConfig>& brush) { return brush->StampSettings(); });
}

} // namespace

BufferedCanvasStamper::BufferedCanvasStamper(BrushList brushes, IPaintInputQueue& inputQueue,
                                             int stampMipLevel)
    : stampProcessor(StampSettingsOf(brushes), stampMipLevel, inputQueue) {
    stamps.reserve(Capacity);
}

bool BufferedCanvasStamper::MoveNext(const ICanvas& canvas) {
    Poll(canvas);
    if (WaitingCount() == 0)
        return false;

    // A stamp that is not pressed ends its stroke, so it is not carried over into the next one.
    previous = current.isPressed ? current : CanvasStamp{};
    current = stamps[nextStamp++];
    return true;
}

void BufferedCanvasStamper::Poll(const ICanvas& canvas) {
    // With 200 waiting, a round takes up to 312 inputs. If only 20 of them land, 220 are waiting,
    // still under 256, and another round follows.
    while (WaitingCount() < Capacity / 2) {
        CollectStampInputs();
        if (stampInputs.empty())
            return;

        // A batch that misses altogether ends the poll, which bounds its work on a stroke far off the canvas.
        const std::size_t waitingBefore = WaitingCount();
        CastStampInputs(canvas);
        if (WaitingCount() == waitingBefore)
            return;
    }
}

void BufferedCanvasStamper::Clear() {
    current = {};
    previous = {};
    stamps.clear();
    nextStamp = 0;
    stampProcessor.Reset();
}

void BufferedCanvasStamper::CollectStampInputs() {
    stampInputs.clear();
    // An input makes at most one stamp, so counting each as a hit keeps the waiting stamps within
    // Capacity.
    while (WaitingCount() + stampInputs.size() < Capacity) {
        const std::optional<StampInput> input = stampProcessor.MoveNext();
        if (!input)
            return;
        stampInputs.push_back(*input);
    }
}

void BufferedCanvasStamper::CastStampInputs(const ICanvas& canvas) {
    if (const auto mesh = canvas.GetRaycastMesh())
        rayWorld.SetTarget(Mat4(1.0f), mesh);

    rays.clear();
    for (const StampInput& input : stampInputs)
        rays.push_back(input.LocalRay());
    hits.resize(rays.size());
    rayWorld.RaycastBatch(rays, hits);

    // Handed-out stamps leave here, before new ones are added: of 300 stamps with nextStamp at
    // 290, 10 stay and move to the front.
    stamps.erase(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(nextStamp));
    nextStamp = 0;
    for (std::size_t i = 0; i < stampInputs.size(); ++i) {
        const StampInput& input = stampInputs[i];
        // A release that misses still passes, without a place. Were it dropped, the next stroke
        // would take the last print of this one as its previous stamp.
        if (hits[i])
            stamps.push_back(StampAtHit(input, *hits[i]));
        else if (!input.isPressed)
            stamps.push_back({.isValid = true, .brushId = input.brushId});
    }
}

} // namespace Marovane::Painting
