#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace Engine {

class Renderer;
class Transform;

/// Beside a CameraBrain: lets the view through what stands between the camera and the live shot's target, where that is
/// of the given layers, as a tree's crown before the painter, or before any member of a target group. Such a renderer
/// leaves out up to `share` of its pixels, in a fixed pattern (the `_SeeThrough` of every shader of the world, as
/// `Lit`, `Unlit`, `Water` and a painting's `Paint/Canvas`, but not of what is drawn over the scene), and fills in
/// again once the way is clear; its shadow stays whole. So does one whose bounds come within `nearerThan` of the
/// camera, which would otherwise fill a corner of the view; that one leaves out `nearShare` of its pixels, since a
/// pattern so close to the lens is seen as a large stippled shape rather than through. With `nearWidest`, what lies
/// flat, wider than a metre and more than twice as wide as it is high, as a flight of steps, is ground beneath the
/// camera and never fades for being near. What the shot looks at never fades. The test is the renderer's bounds, so a
/// thin or hollow thing may fade where it would not hide the target. Only while it is thinned does a renderer pay for
/// the pattern, and a warm frame has the driver meet the variant that thins it beforehand, for every renderer of those
/// layers, opaque or transparent. Where every share is whole (0 or 1), as at a lens that fades whatever comes to it, a
/// renderer is faded instead (`_Faded`, as a figure fades, with its shadow whole), so no variant is needed, and one
/// that has faded all the way is not drawn at all.
class SeeThroughOccluders : public Component {
public:
    LayerMask layers;
    Vec3 trackedOffset{0.0f}; ///< From the target, in world axes.
    float share = 0.6f;       ///< Of the pixels left out, once faded.
    float seconds = 0.3f;     ///< To fade all the way, either way.
    float nearerThan = 0.0f;  ///< Of the camera, or the live shot's `fadesWithin` where further; 0 for none.
    float nearShare = -1.0f;  ///< Of the pixels left out of one that close, once faded; below 0, `share`.
    /// Across, of the widest that fades near the camera, as a wall but not a lawn; 0 for any.
    float nearWidest = 0.0f;

    static void Describe(TypeBuilder<SeeThroughOccluders>& type);

    /// The share that it has given the renderer now: 0 for one that it leaves whole.
    float ShareOf(const Renderer& renderer) const;

    /// Whether every share that it gives is 0 or 1, so that it fades its renderers rather than thin them.
    bool FadesWhole() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Faded {
        Handle<Renderer> renderer;
        float share = 0.0f;
        float goal = 0.0f;
        float pace = 0.0f; ///< Of share, a second.
    };

    void Expect();
    void Update();
    void Clear();

    std::vector<Faded> faded;
    /// Of the frame's update, kept so that a frame allocates nothing: from the eye to each watched place, with its
    /// distance, and the places themselves.
    std::vector<std::pair<Ray, float>> sights;
    std::vector<const Transform*> watched;
    std::optional<std::pair<LayerMask, float>> expected; ///< What the warm frames know of.
};

} // namespace Engine
