#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/pipeline/RendererConfig.h"
#include "engine/scene/GameObject.h"

namespace Engine {

enum class CameraClear {
    Sky,
    Color,
    Depth, ///< Draws over what earlier cameras left, always at full resolution: a stacked camera.
};

/// The sides of a view volume: on the near plane for a perspective projection.
struct FrustumPlanes {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    float near = 0;
    float far = 0;

    static FrustumPlanes FromProjection(const Mat4& projection);
};

/// What turns a depth of the projection's buffer, 0 to 1, back into the distance ahead, -z: with the answer v,
/// the distance is (depth * v.x + v.y) / (depth * v.z + v.w). Shaders take it as `_DepthToDistance`.
Vec4 DepthToDistance(const Mat4& projection);

/// Draws the scene as seen along its transform's +z. Enabled cameras draw every frame, lowest `depth` first.
///
/// View space looks down -z, and projections have OpenGL's form. Screen points are pixels from the bottom
/// left, viewport points run from 0 to 1, and the z of either is the distance ahead in units.
class Camera : public Component {
public:
    float fieldOfView = 40.0f; ///< Vertical, in degrees.
    bool isOrthographic = false;
    float orthographicSize = 5.0f; ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 400.0f;
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0, 0, 0, 1};
    LayerMask cullingMask = LayerMask::All();

    /// Layers drawn last, over the finished world: at full resolution, untouched by post-processing and
    /// with a fresh depth buffer.
    LayerMask interfaceMask = LayerMask::Only(Layers::ui);

    bool usesPostProcessing = true;

    /// An index without an entry stands for the plain renderer, which has no features.
    std::vector<Ref<RendererConfig>> renderers;
    int rendererIndex = 1;

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera", or none.
    static Camera* Main();

    /// The enabled cameras, in the order in which they were enabled.
    static std::span<Camera* const> All();

    /// None stands for the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }

    /// Draws into the target texture now, whether or not the camera is enabled.
    void Render();

    Vec2i PixelSize() const;

    /// Width over height: that of the target, unless one has been set. 0 goes back to the target's.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }

    /// The transform's position and rotation, with z mirrored; scale is ignored.
    Mat4 CameraToWorldMatrix() const;
    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Half the width and height of what is seen at a distance ahead.
    Vec2 HalfSizeAt(float distance) const;

    /// How far away a point looks: its distance ahead, as through a lens of 40 degrees. A narrower lens, which
    /// shows things larger, brings them nearer.
    float DistanceAsSeen(const Vec3& point) const;

    /// A thing turns far beyond its distance, and near again only within this share of it.
    static constexpr float nearAgainShare = 0.95f;

    /// Whether a thing at `distance` is drawn from its far form, given whether it was so drawn before: the slack
    /// keeps one at the distance from turning back and forth as the camera rests or sways there. 0 for `farFrom` is
    /// never.
    static bool IsFar(float distance, float farFrom, bool wasFar) {
        return farFrom > 0 && distance > (wasFar ? farFrom * nearAgainShare : farFrom);
    }

    /// Whether this camera draws a thing from its far form, by how far `point` looks and by what it drew in the
    /// last frame that it drew (IsFar). `thing` and `part` name what switches: a renderer, and a group of its mesh
    /// or -1 for the whole.
    bool SeesFar(const void* thing, int part, const Vec3& point, float farFrom) const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    const RendererConfig& CurrentRenderer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using FarThing = std::pair<const void*, int>;

    std::shared_ptr<RenderTexture> targetTexture;
    float aspect = 0;

    // What it drew far in the last frame that it drew, sorted, and in this one; kept from frame to frame.
    mutable std::vector<FarThing> farBefore;
    mutable std::vector<FarThing> farNow;
    mutable int farFrame = -1;
};

} // namespace Engine
