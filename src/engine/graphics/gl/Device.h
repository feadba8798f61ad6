#pragma once

#include "engine/graphics/Graphics.h"

#include <functional>
#include <optional>

namespace Engine::Gl {

/// Where drawing goes, and through which matrices.
struct View {
    Ref<Texture> target;
    Ref<Texture> secondTarget;
    std::array<Ref<Texture>, 2> furtherTargets; ///< A third and a fourth, after a second.
    std::optional<PixelRect> scissor;
    Mat4 view{1};
    Mat4 projection{1};
};

struct DrawCall {
    const Mesh& mesh;
    const Material& material;
    Mat4 model{1};
    int subMesh = 0;
    int pass = 0;

    /// Looked through before the material, in order; entries may be null.
    std::array<const PropertyBlock*, 3> overrides{};

    /// On in addition to the material's.
    std::span<const PropertyId> keywords{};

    /// Replaces the pass's own.
    const RenderState* state = nullptr;

    /// Runs of the sub-mesh's indices to draw in its place, each a draw of its own; empty for all of it.
    std::span<const SubMesh> ranges{};
};

/// The GL context while the library runs. It remembers the state that it has set, so every change of
/// that state must go through it.
class Device {
public:
    Device();
    ~Device();

    /// None while the library is not running.
    static Device* Current();

    /// Tells one context from the next, so that a resource knows whether its GL names still mean
    /// anything. 0 while there is none.
    static unsigned Generation();

    bool IsSoftware() const { return isSoftware; }
    bool HasClipDistances() const { return hasClipDistances; }

    /// Whether a pass may read what its targets hold where it draws, and write some of them and not others.
    bool HasFramebufferFetch() const { return hasFramebufferFetch; }
    int MaxSamples() const { return maxSamples; }

    const View& CurrentView() const { return view; }
    void SetView(const View& value);
    void SetTarget(Ref<Texture> target, Ref<Texture> secondTarget = {},
                   std::array<Ref<Texture>, 2> furtherTargets = {});
    void SetScissor(const std::optional<PixelRect>& area) { view.scissor = area; }
    void SetMatrices(const Mat4& viewMatrix, const Mat4& projection);

    void Clear(bool clearsDepth, bool clearsColor, const Vec4& color);
    void Draw(const DrawCall& call);

    /// Covers the target with a pass, whatever its depth buffer holds.
    void DrawFullScreen(const Ref<Texture>& source, const Material& material, int pass);

    /// Whether a pass may write its output into an sRGB target as it is, unencoded.
    bool WritesRawBytes() const { return copiesRawBytes; }

    /// The same as DrawFullScreen with the target's sRGB encoding switched off, where that is allowed.
    void DrawFullScreenBytes(const Ref<Texture>& source, const Material& material, int pass);

    /// The same, onto the window.
    void Present(const Ref<Texture>& source, const Material& material, int pass);

    /// Presents the source later: at `PresentQueued`, or before anything draws or copies into the source again,
    /// so that the next frame's work that need not wait for the driver comes before the copy, which waits for
    /// the source's last pixel. `shown` runs after the copy. One still queued is presented first.
    void QueuePresent(Ref<Texture> source, const Material& material, int pass, std::function<void()> shown);
    void PresentQueued();

    /// Between textures of one format; this also resolves a multisampled source.
    void CopyColor(const Texture& source, const Texture& destination, const PixelRect& area);
    void CopyDepth(const Texture& source, const Texture& destination, const PixelRect& area);

    /// For code that has bound a framebuffer behind the device's back.
    void ForgetFramebuffer() { isTargetBound = false; }

    /// Hands what is recorded to the driver, which a software rasteriser then fills while this thread goes on.
    void Flush();
    void Finish();

    Graphics::FrameStatistics statistics;

private:
    void BindTarget();
    void ApplyScissor(const std::optional<PixelRect>& area);
    void ApplyState(const RenderState& next);
    void ApplyWinding(bool isMirrored);
    void Copy(const Texture& source, const Texture& destination, const PixelRect& area, unsigned buffers);
    void Blit(unsigned from, unsigned to, const PixelRect& area, unsigned buffers);
    void Submit(const DrawCall& call);
    void KeepRasterizerBusy(int triangles);
    void SubmitFullScreen(const Ref<Texture>& source, const Material& material, int pass);

    bool isSoftware = false;
    bool copiesRawBytes = false;
    bool hasClipDistances = false;
    bool hasFramebufferFetch = false;
    int maxSamples = 1;

    View view;
    bool isTargetBound = false;
    unsigned twoTargetFramebuffer = 0;
    std::optional<RenderState> state;
    std::optional<PixelRect> scissor;
    bool isWindingMirrored = false;
    int unflushedTriangles = 0;

    struct QueuedPresent {
        Ref<Texture> source;
        const Material* material = nullptr;
        int pass = 0;
        std::function<void()> shown;
    };
    QueuedPresent queued;

    PropertyBlock transformValues;
    PropertyBlock blitValues;
};

/// Puts the device's view back as it was when the scope began.
class ViewScope {
public:
    explicit ViewScope(Device& device) : device(device), saved(device.CurrentView()) {}
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;
    ~ViewScope() { device.SetView(saved); }

private:
    Device& device;
    View saved;
};

} // namespace Engine::Gl
