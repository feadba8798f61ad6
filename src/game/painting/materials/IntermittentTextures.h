#pragma once

#include "engine/graphics/Texture.h"

/// The pool of the working maps that exist only while a painting is edited. At first it keeps none.
namespace Marovane::Painting::IntermittentTextures {

/// The idle texture of that size and format that was released last, with whatever it held, or a new one.
std::shared_ptr<RenderTexture> Request(const TextureDescription& description);
void Release(std::shared_ptr<RenderTexture> texture);

/// How many idle textures of each size and format are kept. Lowering it drops those released last.
std::size_t MaxBuffer();
void SetMaxBuffer(std::size_t max);

} // namespace Marovane::Painting::IntermittentTextures
