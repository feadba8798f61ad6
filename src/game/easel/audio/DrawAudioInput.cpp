#include "game/easel/audio/DrawAudioInput.h"

#include "engine/base/Time.h"
#include "engine/graphics/Mesh.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/core/injection/Inject.h"
#include "game/easel/CameraViewport.h"

namespace Marovane::Easel {

namespace {

constexpr float SmoothTime = 0.05f;
constexpr float SpeedPerViewportHeight = 1000.0f;
constexpr float MaxSpeed = 100.0f;
constexpr float AngleMinSpeed = 3.0f; // The direction of a slower brush is noise.
constexpr float SharpTurn = 90.0f;    // In degrees; it is not smoothed.
constexpr float FullTurn = 360.0f;

Rect ViewportRectOf(const Bounds& bounds, const Mat4& localToWorld, const IViewport& viewport) {
    Vec2 min(infinity);
    Vec2 max(-infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point = viewport.WorldToViewportPoint(
            TransformPoint(localToWorld, bounds.center + side * bounds.extents));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    return Rect::FromMinMax(min, max);
}

} // namespace

void DrawAudioInputConverter::SetAudioParameters(IBrushAudioInstance& sound, const DrawAudioAdvanceData& data,
                                                 RangeFloat sizeLimits) {
    if (!data.isPlaying) {
        speed = 0.0f;
        return sound.StopBrushAudio();
    }

    speed = SmoothDamp(speed, data.speed, speedVelocity, SmoothTime, Time::Delta());
    if (speed > AngleMinSpeed)
        FollowAngle(data.angle);

    sound.SetBrushAngle(angle);
    sound.SetRelativePosition(data.relativePosition.x, data.relativePosition.y);
    sound.SetBrushSize(sizeLimits.length > 0.0f ? (data.size - sizeLimits.start) / sizeLimits.length : 0.0f);
    sound.SetBrushSpeed(speed);
    sound.SetIsSlashing(data.isSlashing ? 1.0f : 0.0f);
    sound.PlayBrushAudio();
}

void DrawAudioInputConverter::FollowAngle(float wanted) {
    angle = Repeat(angle, FullTurn);
    if (std::abs(wanted - angle) < SharpTurn)
        angle = SmoothDamp(angle, wanted, angleVelocity, SmoothTime, Time::Delta());
    else
        angle = wanted;
}

void DrawAudioInput::StoreData(const Painting::PaintInput& input) {
    storedInputs.push_back({input.isPressed, input.point, input.brushId, input.size});
}

void DrawAudioInput::Update(const Painting::BrushAudio* brushAudio, RangeFloat sizeLimits, bool isOnCanvas) {
    for (const AudioInputData& input : storedInputs)
        Measure(input, isOnCanvas);
    storedInputs.clear();

    if (std::exchange(hasNewBrush, false)) {
        ReleaseBrushAudio();
        if (brushAudio)
            brushAudio->PlayPickedBrushAudio();
    }

    if (!audioInstance && brushAudio)
        audioInstance = brushAudio->SpawnInstance();
    if (audioInstance)
        converter.SetAudioParameters(*audioInstance, advanceData, sizeLimits);
}

void DrawAudioInput::ReleaseBrushAudio() {
    if (audioInstance)
        std::exchange(audioInstance, nullptr)->ReleaseBrushAudio();
}

void DrawAudioInput::Measure(const AudioInputData& input, bool isOnCanvas) {
    const Vec2 movement = input.point - previous.point;
    if (!Approximately(input.point.x, previous.point.x) || !Approximately(input.point.y, previous.point.y))
        advanceData.angle = Repeat(std::atan2(movement.y, movement.x) * radiansToDegrees, FullTurn);

    advanceData.relativePosition = PlaceOnCanvas(input.point);
    advanceData.speed = std::min(glm::length(movement) * SpeedPerViewportHeight, MaxSpeed);
    advanceData.size = input.size;
    advanceData.isPlaying = input.isPressed && isOnCanvas;
    advanceData.isSlashing = advanceData.isPlaying && previous.isPressed && pressedOutsideCanvas;

    if (input.isPressed)
        pressedOutsideCanvas = !isOnCanvas;
    if (previous.brushId.IsValid() && previous.brushId != input.brushId)
        hasNewBrush = true;

    previous = input;
}

Vec2 DrawAudioInput::PlaceOnCanvas(Vec2 point) const {
    const ICanvas* canvas = context.Canvas();
    const Camera* camera = Inject::Get<IUIEventCamera>()->Current();
    if (!canvas || !canvas->GetMesh() || !camera)
        return Vec2(0.0f);

    const CameraViewport viewport(*camera);
    const Rect area = ViewportRectOf(canvas->GetMesh()->LocalBounds(), canvas->LocalToWorld(), viewport);
    const Vec2 viewportPoint((point.x - 0.5f) / viewport.AspectRatio() + 0.5f, point.y);
    const Vec2 halfSize = glm::max(0.5f * area.Size(), Vec2(std::numeric_limits<float>::epsilon()));
    return glm::clamp((viewportPoint - area.Center()) / halfSize, -1.0f, 1.0f);
}

} // namespace Marovane::Easel
