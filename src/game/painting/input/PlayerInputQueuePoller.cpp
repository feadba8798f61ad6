/*
 * Packs the pointer, the brush in hand and the camera into a PaintInput and appends it to the
 * queue. Both poll methods run through Poll and differ only in where the pressed flag comes from.
 * The seed stays the same from one press until the next press or Reset, and the stopwatch restarts
 * after an input was added, so each elapsed time spans the gap since the input before it.
 */
#include "game/painting/input/PlayerInputQueuePoller.h"

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/ui/IUIEventCamera.h"

#include <limits>

namespace Marovane::Painting {
namespace {

// The height is the unit on both axes, with x stretched about the centre. On 1920 by 1080 pixels
// with aspect 1.778, the right edge gives 0.5 * 1.778 + 0.5 = 1.389 and the left edge -0.389.
Vec2 NormalizedViewportPoint(const Camera& camera, Vec2 screenPoint) {
    const Vec2 viewportPoint = screenPoint / Vec2(camera.PixelSize());
    return {(viewportPoint.x - 0.5f) * camera.Aspect() + 0.5f, viewportPoint.y};
}

} // namespace

PlayerInputQueuePoller::PlayerInputQueuePoller(const IDrawingPaintingStateContext& context,
                                               IEnqueueableInputQueue& inputQueue, BrushList brushConfigs)
    : context(context), inputQueue(inputQueue), brushConfigs(MapByBrushId(brushConfigs, std::identity())) {
    DrawSeed();
}

void PlayerInputQueuePoller::PollNext(const BrushConfig& config) {
    Poll(config, input->IsInteract());
}

void PlayerInputQueuePoller::PollNextBlocked(const BrushConfig& config) {
    Poll(config, false);
}

void PlayerInputQueuePoller::Reset() {
    stopwatch.Reset();

    // A finger that stays down into a new edit would otherwise go on under the old seed, with which the live
    // stamper starts afresh while a replay carries on.
    DrawSeed();
}

void PlayerInputQueuePoller::Poll(const BrushConfig& config, bool isPressed) {
    // Drawn before the early return, so a press without a cursor or canvas still begins a new
    // seed.
    if (input->IsInteractDown())
        DrawSeed();

    const std::optional<Vec2> cursor = input->GetCursorPosition();
    const ICanvas* canvas = context.Canvas();
    const Camera* camera = view->Current();
    if (!cursor || *cursor == Vec2(0.0f) || !canvas || !camera)
        return;

    inputQueue.AddNext({
        .isPressed = isPressed,
        .point = NormalizedViewportPoint(*camera, *cursor),
        .elapsed = stopwatch.Elapsed(),
        .brushId = context.Brush().Id(),
        .color = BrushColor(),
        .size = PressedSize(config),
        .seed = seed,
        .localViewMatrix = canvas->WorldToLocal() * camera->CameraToWorldMatrix(),
        .projectionMatrix = camera->ProjectionMatrix(),
    });
    stopwatch.Reset();
}

void PlayerInputQueuePoller::DrawSeed() {
    seed = static_cast<std::uint32_t>(Random::Shared().Range(0, std::numeric_limits<int>::max()));
}

float PlayerInputQueuePoller::PressedSize(const BrushConfig& config) const {
    const float size = context.BrushSize();
    if (!config.usePenPressure)
        return size;

    const float pressure = input->GetPenPressure().value_or(1.0f);
    const float leastShare = config.penPressureMinSize;
    // Without a pressure reading the pressure is 1. With size 10, least share 0.2 and pressure 0.5
    // the result is 2 + 0.5 * 10 * 0.8 = 6 before clamping.
    return config.ClampSize(size * leastShare + pressure * size * (1.0f - leastShare));
}

BlitColor PlayerInputQueuePoller::BrushColor() const {
    const auto config = brushConfigs.find(context.Brush().Id());
    return config == brushConfigs.end() ? context.Color() : config->second->AdjustColor(context.Color());
}

} // namespace Marovane::Painting
