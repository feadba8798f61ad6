#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Readback.h"

#include <concepts>

namespace Engine {

/// A rectangle of texels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Covering(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

    bool operator==(const PixelRect&) const = default;
};

/// Names a texture in a command: the texture itself, or a temporary target by its id.
struct TargetId {
    TargetId() = default;
    TargetId(PropertyId temporary) : temporary(temporary) {}

    template<std::derived_from<Texture> T>
    TargetId(std::shared_ptr<T> texture) : texture(std::move(texture)) {}

    bool operator==(const TargetId&) const = default;

    Ref<Texture> texture;
    PropertyId temporary;
};

/// GPU work, recorded now and run in order by Graphics::Execute.
///
/// Globals and keywords change at their place in the buffer, and stay changed; whatever is set on a material
/// directly is read when the buffer runs. Commands keep their textures, meshes and materials alive until
/// Clear. A buffer starts with the target and matrices of whoever runs it, and gives them back at its end.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {});
    CommandBuffer(CommandBuffer&&) noexcept;
    CommandBuffer& operator=(CommandBuffer&&) noexcept;
    ~CommandBuffer();

    /// Shown when a command fails.
    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }

    /// Keeps the memory, so that recording the same again allocates nothing.
    void Clear();
    std::size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }

    /// The depth buffer is that of the first target.
    void SetRenderTarget(TargetId color, TargetId secondColor = {});
    /// Four at once, for a pass that reads its targets (see Graphics::HasFramebufferFetch).
    void SetRenderTargets(TargetId color, TargetId secondColor, TargetId thirdColor, TargetId fourthColor);

    /// `color` is the value that a shader would write: it is not converted from sRGB.
    void ClearRenderTarget(bool clearsDepth, bool clearsColor, const Color& color);

    /// Confines clears, draws and blits, across changes of target, until disabled or the buffer ends.
    void EnableScissor(const PixelRect& area);
    void DisableScissor();

    void SetViewProjection(const Mat4& view, const Mat4& projection);

    /// Pass -1 draws every pass. The values in `properties` are copied now.
    void DrawMesh(Ref<Mesh> mesh, const Mat4& model, Ref<Material> material, int subMesh = 0, int pass = -1,
                  const PropertyBlock* properties = nullptr);

    /// Overwrites `destination`, converting through linear values and averaging when it shrinks.
    /// No blit ever flips, and each leaves `destination` as the render target.
    void Blit(TargetId source, TargetId destination);

    /// Covers `destination` with a pass that gets `source` as `_MainTex`, and (1 / width, 1 / height, width,
    /// height) of it as `_MainTexelSize`. An empty destination stands for the current target.
    void Blit(TargetId source, TargetId destination, Ref<Material> material, int pass = 0);

    /// Writes the bytes of an 8-bit linear `source` into `destination` of its size as they are, decoding and
    /// encoding no sRGB. Where the driver allows it this is drawn, so unlike a copy it waits for nothing that the
    /// destination is still being filled with, and it is quickest from a source without filtering. An empty
    /// destination stands for the current target.
    void WriteBytes(TargetId source, TargetId destination = {});

    /// Copies texels exactly, between textures of one size and either one format or both 8-bit RGBA.
    void CopyTexture(TargetId source, TargetId destination);
    void CopyTexture(TargetId source, TargetId destination, const PixelRect& area);

    /// Takes an uncleared target from the pool; until released it is also the global texture `id`.
    void GetTemporary(PropertyId id, const TextureDescription& description);
    void ReleaseTemporary(PropertyId id);

    void SetGlobalFloat(PropertyId id, float value);
    void SetGlobalInt(PropertyId id, int value);
    void SetGlobalVector(PropertyId id, const Vec4& value);
    void SetGlobalColor(PropertyId id, const Color& value);
    void SetGlobalMatrix(PropertyId id, const Mat4& value);
    void SetGlobalTexture(PropertyId id, TargetId texture);
    void SetKeyword(std::shared_ptr<Material> material, PropertyId keyword, bool isEnabled);

    /// Run a buffer that holds a request only once.
    std::shared_ptr<Readback> RequestReadback(TargetId source, Readback::Callback onDone = {});

    /// Finishes every read-back requested so far, by any buffer, and calls their callbacks.
    void WaitForReadbacks();

private:
    friend class CommandRunner;
    struct Command;

    std::string name;
    std::vector<Command> commands;
};

} // namespace Engine
