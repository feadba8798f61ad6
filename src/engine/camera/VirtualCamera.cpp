#include "engine/camera/VirtualCamera.h"

#include "engine/base/Time.h"
#include "engine/camera/CameraStage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/EnabledList.h"

namespace Engine {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView).Range(1.0f, 179.0f);
    type.Field("keepsWideFrame", &VirtualCamera::keepsWideFrame);
    type.Field("inheritsPosition", &VirtualCamera::inheritsPosition);
    type.Field("fadesWithin", &VirtualCamera::fadesWithin);
}

namespace {

/// The widest frame that an upright window keeps whole: the shape of the screens' own wide layout.
constexpr float widestKeptAspect = 16.0f / 9.0f;

/// The most that a lens grows to on a very tall window, well short of a picture that folds over at 180.
constexpr float widestVerticalAngle = 170.0f;

float MainAspect() {
    const Camera* main = Camera::Main();
    return main ? main->Aspect() : 1.0f;
}

bool IsUpright(float aspect) {
    return aspect > 0.0f && aspect < 1.0f;
}

} // namespace

float VirtualCamera::VerticalFieldOfView() const {
    const float aspect = MainAspect();
    if (!keepsWideFrame || !IsUpright(aspect))
        return fieldOfView;

    // The window turned on its side would show `fieldOfView` from top to bottom and 1 / aspect times as much
    // across; this one shows that width across, which its height then holds 1 / aspect times over again.
    const float turnedAspect = std::min(1.0f / aspect, widestKeptAspect);
    const float halfWidth = std::tan(fieldOfView * degreesToRadians / 2.0f) * turnedAspect;
    return std::min(2.0f * std::atan(halfWidth / aspect) / degreesToRadians, widestVerticalAngle);
}

float VirtualCamera::FramedAngle() const {
    const float aspect = MainAspect();
    if (keepsWideFrame || !IsUpright(aspect))
        return fieldOfView;

    const float halfHeight = std::tan(fieldOfView * degreesToRadians / 2.0f);
    return 2.0f * std::atan(halfHeight * aspect) / degreesToRadians;
}

std::span<VirtualCamera* const> VirtualCamera::All() {
    return EnabledList<VirtualCamera>::All();
}

void VirtualCamera::ForceCameraPosition(Vec3 position, Quat rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    state = {.rawPosition = position, .rawOrientation = rotation, .fieldOfView = VerticalFieldOfView()};
    hasPreviousState = true;

    for (CameraStage* stage : Owner().GetComponents<CameraStage>())
        stage->ForceCameraPosition(position, rotation);
}

void VirtualCamera::OnTransitionFrom(VirtualCamera* from, const CameraState* view) {
    if (inheritsPosition && view)
        ForceCameraPosition(view->FinalPosition(), view->FinalOrientation());

    for (CameraStage* stage : Owner().GetComponents<CameraStage>())
        stage->OnTransitionFromCamera(from);
}

void VirtualCamera::UpdateState(float deltaTime) {
    if (std::exchange(updatedFrame, Time::FrameCount()) == Time::FrameCount())
        return;

    if (!std::exchange(hasPreviousState, true))
        RunStages(-1.0f);
    RunStages(deltaTime);
}

void VirtualCamera::OnEnable() {
    EnabledList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    EnabledList<VirtualCamera>::Remove(this);
    hasPreviousState = false;
}

void VirtualCamera::RunStages(float deltaTime) {
    Transform& transform = GetTransform();
    state = {.rawPosition = transform.Position(),
             .rawOrientation = transform.Rotation(),
             .fieldOfView = VerticalFieldOfView()};

    for (const auto kind : {CameraStageKind::Body, CameraStageKind::Correction, CameraStageKind::Aim}) {
        for (Component* component : Owner().Components()) {
            auto* stage = dynamic_cast<CameraStage*>(component);
            if (stage && stage->Stage() == kind && stage->IsEnabled() && stage->IsValid())
                stage->MutateCameraState(state, deltaTime);
        }
    }

    // A fixed camera is left alone, or rounding would make it creep.
    if (state.rawPosition != transform.Position())
        transform.SetPosition(state.rawPosition);
    if (state.rawOrientation != transform.Rotation())
        transform.SetRotation(state.rawOrientation);
}

} // namespace Engine
