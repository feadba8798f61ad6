#pragma once

#include "engine/graphics/CommandRunner.h"
#include "engine/graphics/effects/VolumeEffects.h"

namespace Engine {

/// Takes a drawn world from its buffer to the camera's target, through the effects that volumes ask for.
class PostProcessor {
public:
    PostProcessor(Gl::Device& device, CommandRunner& runner) : device(device), runner(runner) {}

    void Prepare(const VolumeStack& volumes, bool wantsSmoothEdges);

    /// While false, a world of the right size and sample count can be drawn straight into its target.
    bool HasEffects() const;

    /// `scene` may be multisampled, and of another size than the target.
    void Apply(const Ref<Texture>& scene, const Ref<Texture>& target, const Mat4& projection);

private:
    bool HasGrading() const;
    Ref<Texture> Resolved(const Ref<Texture>& scene, TextureFormat format);
    void SetUpDepthOfField(const Ref<Texture>& scene, const Ref<Texture>& colors, const Mat4& projection);

    Gl::Device& device;
    CommandRunner& runner;
    std::shared_ptr<Material> material;

    bool smoothsEdges = false;
    ColorAdjustments adjustments;
    Vignette vignette;
    DepthOfField depthOfField;
};

} // namespace Engine
