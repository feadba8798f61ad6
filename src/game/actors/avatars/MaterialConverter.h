#pragma once

#include "engine/graphics/Material.h"

namespace Engine {
class GameObject;
class Renderer;
} // namespace Engine

namespace Marovane::Actors {

/// Turns the toon materials of a player's own model into those of our toon shader, keeping their look.
class VexloamConverter {
public:
    enum class RenderMode { Opaque = 0, Cutout = 1, Transparent = 2 };
    enum class MToonOutlineWidthMode { None = 0, WorldCoordinates = 1, ScreenCoordinates = 2 };

    /// The folder of the templates in the data.
    static constexpr std::string_view templateFolder = "materials/ForInstance";

    /// Loads the templates, reporting each that is missing.
    explicit VexloamConverter(std::string_view folder = templateFolder);

    /// A new material made from the template that suits the old one. Without that template, the old one.
    Ref<Material> Convert(const Ref<Material>& oldMaterial) const;

private:
    Ref<Material> vexLoamOpaque;
    Ref<Material> vexLoamCutout;
    Ref<Material> vexLoamTransparent;
    Ref<Material> vexLoamOpaqueOutline;
    Ref<Material> vexLoamCutoutOutline;
    Ref<Material> vexLoamTransparentOutline;
};

/// Turns a model's standard materials into our lit ones, and lets its unlit ones be.
class ZUVConverter {
public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    explicit ZUVConverter(std::string_view folder = VexloamConverter::templateFolder);

    /// A shader that is neither keeps its material, with an error.
    Ref<Material> Convert(const Ref<Material>& material) const;

private:
    Ref<Material> ConvertZUVLit(const Material& oldMaterial) const;

    Ref<Material> zuvOpaque;
    Ref<Material> zuvCutout;
    Ref<Material> zuvTransparent;
};

/// Converts every material of a loaded model.
class Converter {
public:
    /// Every renderer in the model and below it, active or not.
    void StartConvert(GameObject& vrmGameObject) const;

    /// Each material slot of the renderer, in order.
    void ReplaceMaterials(Renderer& renderer) const;

private:
    VexloamConverter vexloamConverter;
    ZUVConverter zuvConverter;
};

} // namespace Marovane::Actors
