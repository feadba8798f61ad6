#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/CanvasBatcher.h"

namespace Engine {

class CommandBuffer;

enum class RenderMode {
    /// Fills its parent if that is a rectangle, and is then drawn by the camera above it. Otherwise Overlay.
    Screen,
    Overlay, ///< Flat on the display's safe area, over all that cameras draw. Its world positions are pixels.
    Camera,  ///< Fills its camera's view, `planeDistance` in front of it.
    World,   ///< Stands where its transform puts it, at the size of its rectangle.
};

/// The points on a display's shorter side, as the screens' reference size counts them.
inline constexpr float pointsOnShorterSide = 720.0f;

/// The top of a tree of rectangles, which it lays out and draws at the end of each frame. A canvas inside
/// another follows that one's mode and has a sorting order of its own.
///
/// In every mode but World it scales itself so that it is at least `referenceSize` points large, whatever the
/// window; an upright window turns that size upright. In World, given a `smallestPoint`, it grows as it stands
/// further from its camera, so that its words still read there, and nearer it keeps the scale that it was given.
class Canvas final : public Renderer {
public:
    Canvas();

    /// The enabled ones, in the order they were enabled.
    static std::span<Canvas* const> AllCanvases();

    /// The nearest on the object or above it, enabled or not.
    static Canvas* Of(const GameObject& object);

    /// Brings every canvas's size, layout and mesh up to date, as the frame does before it is drawn.
    static void UpdateAll();

    RectTransform& GetRect() const { return RectTransform::Require(Owner()); }
    void SetMode(RenderMode value) { mode = value; }
    bool IsOverlay() const { return EffectiveMode() == RenderMode::Overlay; }
    bool IsInWorld() const { return EffectiveMode() == RenderMode::World; }

    /// Overlays lie in a layer above all the others.
    int SortingLayer() const { return IsOverlay() ? 1 : 0; }

    /// Of two screens with one sorting order, the one that was enabled later is on top.
    int StackingRank() const;

    /// Through which it is seen and hit: the one that was set, else the nearest above it, else the main one.
    /// None for an overlay.
    Camera* EventCamera() const;
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }

    /// Pixels a point for an overlay; for the others, units of the parent a point.
    float ScaleFactor() const { return GetTransform().LocalScale().y; }

    /// In World, with a `smallestPoint`: scales it for where it stands from its camera now, as each frame does
    /// before it is drawn. Whoever measures it on the display earlier in the frame, as the speech bubbles' layout
    /// does, brings it up to date first.
    void KeepItsSmallestSize();

    /// Whether any of the graphic could be seen at the latest update.
    bool Shows(const Graphic& graphic) const { return IsActiveAndEnabled() && batcher.Shows(graphic); }

    struct Statistics {
        int layouts = 0;
        int meshRebuilds = 0;
    };
    Statistics Totals() const { return totals; }

    const Mesh* MeshFor(const Camera& camera) override;

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    Bounds MeshBounds() const override { return batcher.GetMesh()->LocalBounds(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitToScreen(); }

private:
    friend struct CanvasList;

    const Canvas* Outer() const;
    RenderMode EffectiveMode() const;
    void FitToScreen();
    void FitToCamera(const Camera& camera);

    /// Sizes the rectangle so that it covers `room` once it is scaled by the answer.
    float Cover(Vec2 room);

    void UpdateLayout();
    void UpdateMesh();

    /// For a warm frame while nothing of the canvas shows, as before a name first appears: a point drawn with
    /// each material of its graphics, switched on or not.
    const Mesh* WarmMesh();
    bool HasGraphics() const; ///< Anything to draw, in its latest mesh.
    void DrawOverlay(CommandBuffer& commands) const;

    RenderMode mode = RenderMode::Screen;
    Vec2 referenceSize{1280.0f, 720.0f};
    float planeDistance = 5.0f;
    Handle<Camera> worldCamera;
    bool takesInput = true; ///< It gives itself a GraphicRaycaster.
    /// In World: the fewest pixels that one of its points takes on a display whose shorter side is 720, or 0 for
    /// no least size.
    float smallestPoint = 0.0f;
    /// In World, with a `smallestPoint`: the scale that it was given, at which it is drawn near; 0 until known.
    Vec3 givenScale{0.0f};

    CanvasBatcher batcher;
    std::unique_ptr<Mesh> warmMesh;
    Statistics totals;
};

} // namespace Engine
