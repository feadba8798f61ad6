/*
 * Turns a camera's transform and lens into matrices, points and rays. HalfSizeAt is the shared
 * measure of the lens: viewport conversions, rays, the orthographic matrix and DistanceAsSeen
 * build on it, so a change there moves them all, while the perspective matrix takes the same angle
 * and aspect directly. Screen methods only scale by the pixel size and leave the rest to their
 * viewport counterparts. The camera also remembers from frame to frame what it drew far, to keep
 * that choice steady.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Time.h"
#include "engine/graphics/EnabledList.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/os/Window.h"

namespace Engine {

// Carries corners of the clip cube back into view space, where dividing by w undoes the
// perspective. Ahead is -z there, so near and far change sign to come out as distances.
FrustumPlanes FrustumPlanes::FromProjection(const Mat4& projection) {
    const Mat4 inverse = glm::inverse(projection);
    const auto unproject = [&](Vec3 clip) {
        const Vec4 point = inverse * Vec4(clip, 1);
        return Vec3(point) / point.w;
    };

    const Vec3 low = unproject({-1, -1, -1});
    const Vec3 high = unproject({1, 1, -1});
    return {low.x, high.x, low.y, high.y, -low.z, -unproject({0, 0, 1}).z};
}

Vec4 DepthToDistance(const Mat4& projection) {
    // The last two rows of the inverse projection, with the depth taken from 0 to 1 back to -1 to 1.
    const Mat4 inverse = glm::inverse(projection);
    // Near 1 and far 3 give (0, 1, -2/3, 1): depth 0 becomes 1 / 1 = 1, and depth 1 becomes 1 /
    // (1/3) = 3.
    return {-2 * inverse[2][2], inverse[2][2] - inverse[3][2], 2 * inverse[2][3],
            inverse[3][3] - inverse[2][3]};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Range(1.0f, 179.0f);
    type.Field("isOrthographic", &Camera::isOrthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("depth", &Camera::depth);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("interfaceMask", &Camera::interfaceMask);
    type.Field("usesPostProcessing", &Camera::usesPostProcessing);
    type.Field("renderers", &Camera::renderers);
    type.Field("rendererIndex", &Camera::rendererIndex);
}

Camera* Camera::Main() {
    const auto cameras = All();
    const auto found =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    return found != cameras.end() ? *found : nullptr;
}

std::span<Camera* const> Camera::All() {
    return EnabledList<Camera>::All();
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

void Camera::Render() {
    if (!targetTexture)
        throw std::logic_error("a camera needs a target texture to be rendered by hand");
    Global<GraphicsSystem>().Render(*this);
}

Vec2i Camera::PixelSize() const {
    // At least one pixel a side, or a window without height would make Aspect divide by zero.
    return targetTexture ? targetTexture->Size() : glm::max(Window::Size(), 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return aspect > 0 ? aspect : size.x / size.y;
}

Mat4 Camera::CameraToWorldMatrix() const {
    // The mirrored z lets the transform look along +z while view space looks down -z: a point 5
    // ahead has a view z of -5.
    return Placement{GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1}}.ToMatrix();
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Mat4 toWorld = CameraToWorldMatrix();
    // Without scale the 3 by 3 part is only a rotation and a mirror, so its transpose is its
    // inverse. The translation applies first, bringing the eye to the origin.
    return glm::translate(Mat4(glm::transpose(Mat3(toWorld))), -Vec3(toWorld[3]));
}

Mat4 Camera::ProjectionMatrix() const {
    if (!isOrthographic)
        return glm::perspectiveRH_NO(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip);

    // An orthographic view is equally large at any distance, so the 0 has no effect.
    const Vec2 half = HalfSizeAt(0);
    return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    const float halfHeight =
        isOrthographic ? orthographicSize : std::tan(fieldOfView * degreesToRadians / 2) * distance;
    return {halfHeight * Aspect(), halfHeight};
}

float Camera::DistanceAsSeen(const Vec3& point) const {
    static const float lensHalfHeight = std::tan(20 * degreesToRadians);
    // Points behind the camera count as level with it.
    const float ahead = std::max(glm::dot(point - GetTransform().Position(), GetTransform().Forward()), 0.0f);
    // Through a lens of 20 degrees, a point 40 ahead looks about 19.4 away.
    return HalfSizeAt(ahead).y / lensHalfHeight;
}

bool Camera::SeesFar(const void* thing, int part, const Vec3& point, float farFrom) const {
    if (farFrom <= 0)
        return false;

    // The first question of a new frame retires the previous answers. They are sorted for the
    // binary search below, and the swap keeps both lists' memory in use.
    if (const int frame = Time::FrameCount(); frame != farFrame) {
        farFrame = frame;
        std::swap(farBefore, farNow);
        farNow.clear();
        std::ranges::sort(farBefore);
    }
    const FarThing key{thing, part};
    // Looks only at the earlier frame, so asking twice in one frame gives the same answer for the
    // same view. With farFrom at 100, a thing turns far beyond 100 and near again at 95.
    const bool isFar = IsFar(DistanceAsSeen(point), farFrom, std::ranges::binary_search(farBefore, key));
    if (isFar)
        farNow.push_back(key);
    return isFar;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 seen = TransformPoint(WorldToCameraMatrix(), world);
    const Vec2 half = HalfSizeAt(-seen.z);

    // A point level with the eye has no place in the picture.
    const Vec2 offset = half.y != 0 ? Vec2(seen) / half : Vec2(0);
    // Offsets of -1 to 1 across the picture become 0 to 1, with its centre at 0.5.
    return {offset * 0.5f + 0.5f, -seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 offset = (Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z);
    return TransformPoint(CameraToWorldMatrix(), {offset, -viewport.z});
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Orthographic rays are parallel, so their slope is zero. The direction is in the transform's
    // own axes, where ahead is +z, and so needs no mirroring.
    const Vec2 slope = isOrthographic ? Vec2(0) : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorldPoint({viewport, nearClip}),
            GetTransform().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / Vec2(PixelSize()));
}

const RendererConfig& Camera::CurrentRenderer() const {
    // Static, so that the returned reference stays valid. An index out of range or an empty entry
    // falls back to it, as does the default index of 1 while the list is empty.
    static const RendererConfig plain;
    const bool exists =
        rendererIndex >= 0 && rendererIndex < std::ssize(renderers) && renderers[rendererIndex];
    return exists ? *renderers[rendererIndex] : plain;
}

} // namespace Engine
