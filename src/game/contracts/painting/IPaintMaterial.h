#pragma once

#include "game/contracts/painting/PaintIds.h"

#include <memory>

namespace Engine {
class Material;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Marovane {

namespace Painting {
struct StrokeWorkspace;
}

class IPaintMaterial;
using PaintMaterialPtr = std::shared_ptr<IPaintMaterial>;

/// The drawable state of one painting: the material that shows it, and the textures that brushes work on.
///
/// Held as a shared pointer by the paint cache, the painting's data and the canvases that show it.
class IPaintMaterial {
public:
    virtual ~IPaintMaterial() = default;

    virtual bool IsPaintable() const = 0;

    /// What a renderer draws the painting with.
    virtual std::shared_ptr<const Engine::Material> MaterialInstance() const = 0;

    /// Each answers null when the material holds no such texture.
    virtual std::shared_ptr<const Engine::Texture> GetRead(TextureId id) const = 0;
    virtual std::shared_ptr<Engine::RenderTexture> GetWrite(TextureId id) = 0;

    /// Whether GetWrite was called since the last StartEdit.
    virtual bool IsModified() const = 0;

    /// Edits nest. The working textures of the brushes exist from the first start to the last stop.
    virtual void StartEdit() = 0;
    virtual void StopEdit() = 0;

    /// Gives up the textures now, whoever still holds the material. Harmless when repeated.
    virtual void Destroy() = 0;

    virtual PaintMaterialPtr Clone() const = 0;

    /// What the brushes remember between batches; null outside an edit.
    virtual Painting::StrokeWorkspace* Workspace() { return nullptr; }
};

} // namespace Marovane
