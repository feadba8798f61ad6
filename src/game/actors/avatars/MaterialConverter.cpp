/*
 * Rebuilds the materials of a loaded model on the game's own templates. Converter goes through the
 * renderers and picks a converter for each slot by shader name: toon materials go to
 * VexloamConverter, the rest to ZUVConverter. Both load their templates once, when they are made,
 * then clone one per material and write the old values into the clone. Neither the template nor
 * the old material is changed. Where a template is missing, the old look is kept instead.
 */
#include "game/actors/avatars/MaterialConverter.h"

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/models/ModelImport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Assets.h"

namespace Marovane::Actors {

namespace {

constexpr const char* toonShader = "VRM/MToon";

/// A shadow that is not switched off is this strong, whatever the model says.
constexpr float shadowStrength = 0.6f;

/// Our toon shader draws brighter than the one the models are made for; their main colour is toned down by this.
constexpr float overexposure = 0.6f;

/// Our screen-width outline comes out thicker than the model's author saw it; this brings it back.
constexpr float screenOutlineScale = 0.4f;

/// Colours are equal as the engine compares them: by the squared distance of their four channels.
bool IsSameColor(const Color& a, const Color& b) {
    // The limit is on the squared distance, so it stands for a distance of about 0.00001. A single
    // step of an 8-bit channel, 1/255, gives about 0.000015 squared and already counts as
    // different.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

// A missing template is reported once, here, and comes back as null. The converters check for that
// with each material and fall back to the old one.
Ref<Material> LoadTemplate(std::string_view folder, std::string_view name, std::string_view field) {
    Ref<Material> found = Assets::Find<Material>(fmt::format("{}/{}", folder, name));
    if (!found && !field.empty())
        Log::Error("[VexloamConverter] {} is Missing", field);
    return found;
}

/// A texture property that the old material leaves empty stays at the template's default.
void CopyTexture(Material& to, PropertyId name, const Ref<Texture>& texture) {
    if (texture)
        to.SetTexture(name, texture);
}

} // namespace

// --- Toon materials --------------------------------------------------------------------------------------------

VexloamConverter::VexloamConverter(std::string_view folder)
    : vexLoamOpaque(LoadTemplate(folder, "VexLoamOpaque", "_vexLoamOpaque")),
      vexLoamCutout(LoadTemplate(folder, "VexLoamCutout", "_vexLoamCutout")),
      vexLoamTransparent(LoadTemplate(folder, "VexLoamTransparent", "_vexLoamTransparent")),
      vexLoamOpaqueOutline(LoadTemplate(folder, "VexLoamOpaqueOutline", "_vexLoamOpaqueOutline")),
      vexLoamCutoutOutline(LoadTemplate(folder, "VexLoamCutoutOutline", "_vexLoamCutoutOutline")),
      vexLoamTransparentOutline(
          LoadTemplate(folder, "VexLoamTransparentOutline", "_vexLoamTransparentOutline")) {}

// The material must not be null; ReplaceMaterials sees to that. When there is no fitting template
// the same material is returned, not a copy.
Ref<Material> VexloamConverter::Convert(const Ref<Material>& oldMaterial) const {
    const Material& old = *oldMaterial;

    // Everything is read first.
    const Ref<Texture> mainTexture = old.GetTexture("_MainTex");
    const Color color = old.GetColor("_Color");
    const Ref<Texture> outlineWidthTexture = old.GetTexture("_OutlineWidthTexture");
    const float outlineWidth = old.GetFloat("_OutlineWidth");
    const Color outlineColor = old.GetColor("_OutlineColor");
    // Material properties hold the mode as a float, so it goes through int to become the enum.
    const auto widthMode =
        static_cast<MToonOutlineWidthMode>(static_cast<int>(old.GetFloat("_OutlineWidthMode")));
    const int queue = old.Queue();
    const Color emissionColor = old.GetColor("_EmissionColor");
    const Ref<Texture> emissionMap = old.GetTexture("_EmissionMap");
    const float cutoff = old.GetFloat("_Cutoff");
    const float cullMode = old.GetFloat("_CullMode");
    const Ref<Texture> bumpMap = old.GetTexture("_BumpMap");
    const float shadeShift = old.GetFloat("_ShadeShift");
    const Color shadeColor = old.GetColor("_ShadeColor");
    const Ref<Texture> shadeTexture = old.GetTexture("_ShadeTexture");
    const Color rimColor = old.GetColor("_RimColor");
    const Ref<Texture> matcap = old.GetTexture("_SphereAdd");

    // The keywords decide, and cutout wins if both are on.
    const RenderMode mode = old.IsKeywordEnabled("_ALPHATEST_ON")    ? RenderMode::Cutout
                            : old.IsKeywordEnabled("_ALPHABLEND_ON") ? RenderMode::Transparent
                                                                     : RenderMode::Opaque;
    const bool hasOutline = widthMode != MToonOutlineWidthMode::None;
    // Points at the member instead of copying it. Three modes, each with or without an outline,
    // make six templates: a cutout material with an outline takes vexLoamCutoutOutline.
    const Ref<Material>* chosen = nullptr;
    switch (mode) {
    case RenderMode::Opaque:
        chosen = hasOutline ? &vexLoamOpaqueOutline : &vexLoamOpaque;
        break;
    case RenderMode::Cutout:
        chosen = hasOutline ? &vexLoamCutoutOutline : &vexLoamCutout;
        break;
    case RenderMode::Transparent:
        chosen = hasOutline ? &vexLoamTransparentOutline : &vexLoamTransparent;
        break;
    }
    if (!*chosen)
        return oldMaterial;
    // Whatever is not set below keeps the template's value, so a change to a template shows in
    // each material made from it.
    const std::shared_ptr<Material> made = (*chosen)->Clone();
    Material& to = *made;
    to.SetName(old.Name());

    CopyTexture(to, "_MainTex", mainTexture);
    to.SetColor("_Color", color);

    // Only these two modes carry a width that can be used. A world width is taken as it is; a
    // screen width of 0.5 becomes 0.5 * 0.4 = 0.2 and is marked as fixed on the screen. The
    // outline gets the main texture as well.
    if (widthMode == MToonOutlineWidthMode::WorldCoordinates ||
        widthMode == MToonOutlineWidthMode::ScreenCoordinates) {
        const bool isScreen = widthMode == MToonOutlineWidthMode::ScreenCoordinates;
        CopyTexture(to, "_OutlineTex", mainTexture);
        CopyTexture(to, "_OutlineWidthMask", outlineWidthTexture);
        to.SetFloat("_OutlineWidth", isScreen ? outlineWidth * screenOutlineScale : outlineWidth);
        to.SetFloat("_OutlineFixWidth", isScreen ? 1.0f : 0.0f);
        to.SetColor("_OutlineColor", outlineColor);
    }

    to.SetOverrideTag("RenderType", mode == RenderMode::Transparent ? "Transparent"
                                    : mode == RenderMode::Cutout    ? "TransparentCutout"
                                                                    : "");
    // The model's own queue replaces the template's, so its layers keep the drawing order that the
    // model was given.
    to.SetQueue(queue);

    // Exactly black means no emission, and alpha is not looked at. The map is copied only with a
    // colour, as that is what turns emission on.
    if (emissionColor.r == 0 && emissionColor.g == 0 && emissionColor.b == 0) {
        to.SetFloat("_UseEmission", 0);
    } else {
        to.SetFloat("_UseEmission", 1);
        to.SetColor("_EmissionColor", emissionColor);
        CopyTexture(to, "_EmissionMap", emissionMap);
    }

    // A transparent material must not lose pixels to the threshold, so it is zero there. An opaque
    // one keeps the template's value.
    if (mode == RenderMode::Transparent)
        to.SetFloat("_Cutoff", 0);
    else if (mode == RenderMode::Cutout)
        to.SetFloat("_Cutoff", cutoff);

    to.SetFloat("_Cull", cullMode);

    // The switch is set in both cases, so that a value left on in the template cannot ask for a
    // map that the model lacks. The matcap below is handled the same way.
    to.SetFloat("_UseBumpMap", bumpMap ? 1.0f : 0.0f);
    if (bumpMap)
        to.SetTexture("_BumpMap", bumpMap);

    // A shift below zero turns the shadow off; zero and above turn it on, with the model's shade
    // colour and texture but our strength.
    if (shadeShift < 0) {
        to.SetFloat("_UseShadow", 0);
    } else {
        to.SetFloat("_UseShadow", 1);
        to.SetFloat("_ShadowStrength", shadowStrength);
        to.SetColor("_ShadowColor", shadeColor);
        CopyTexture(to, "_ShadowColorTex", shadeTexture);
        to.SetFloat("_ShadowReceive", 0);
        to.SetFloat("_ShadowBlur", 0);
        to.SetFloat("_ShadowBorderRange", 0);
        // The second and third shadow are cleared, so no colour of the template's shows up beside
        // the model's single shade.
        to.SetColor("_Shadow2ndColor", Color{0, 0, 0, 0});
        to.SetColor("_Shadow3rdColor", Color{0, 0, 0, 0});
    }

    // Opaque black stands for no rim light. Alpha takes part in the comparison, unlike in the
    // emission check above.
    if (IsSameColor(rimColor, Color{0, 0, 0, 1})) {
        to.SetFloat("_UseRim", 0);
    } else {
        to.SetFloat("_UseRim", 1);
        to.SetColor("_RimColor", rimColor);
        CopyTexture(to, "_RimColorTex", old.GetTexture("_RimTexture"));
        to.SetFloat("_RimEnableLighting", old.GetFloat("_RimLightingMix"));
        // Power, blur and border are fixed numbers and are not read from the model.
        to.SetFloat("_RimFresnelPower", 3);
        to.SetFloat("_RimBlur", 0.4f);
        to.SetFloat("_RimBorder", 0.5f);
    }

    to.SetFloat("_UseMatCap", matcap ? 1.0f : 0.0f);
    if (matcap)
        to.SetTexture("_MatCapTex", matcap);

    // Done on the finished colour, and without alpha so that transparency stays: (1, 0.5, 0, 1)
    // becomes (0.6, 0.3, 0, 1). It must happen once only; converting a result again would darken
    // it twice.
    Color toned = to.GetColor("_Color");
    toned.r *= overexposure;
    toned.g *= overexposure;
    toned.b *= overexposure;
    to.SetColor("_Color", toned);
    return made;
}

// --- Standard and unlit materials -------------------------------------------------------------------------------

ZUVConverter::ZUVConverter(std::string_view folder)
    : zuvOpaque(LoadTemplate(folder, "ZUVOpaque", "_zuvOpaque")),
      zuvCutout(LoadTemplate(folder, "ZUVCutout", "_zuvCutout")),
      zuvTransparent(LoadTemplate(folder, "ZUVTransparent", "_zuvTransparent")) {}

// Only the imported standard shader is rebuilt. Unlit materials are returned as they are, and so
// is one with an unknown shader after the error, so the slot is never emptied here.
Ref<Material> ZUVConverter::Convert(const Ref<Material>& material) const {
    const std::string shader = material->ShaderName();
    if (shader == importedStandardShader)
        return ConvertZUVLit(*material);
    // The loader's own unlit shader, in each of the forms that files name it by.
    if (std::string_view(shader).starts_with(importedUnlitShader))
        return material;
    Log::Error("{} shader is not supported", shader);
    return material;
}

Ref<Material> ZUVConverter::ConvertZUVLit(const Material& old) const {
    const float modeValue = old.GetFloat("_Mode");
    // Opaque is the starting choice, so an undefined mode is logged and still gets a usable
    // template.
    const Ref<Material>* chosen = &zuvOpaque;
    switch (static_cast<int>(modeValue)) {
    case static_cast<int>(BlendMode::Opaque):
        break;
    case static_cast<int>(BlendMode::Cutout):
        chosen = &zuvCutout;
        break;
    case static_cast<int>(BlendMode::Fade):
    // There is one template for both kinds of blending, so the difference between them is not
    // carried over.
    case static_cast<int>(BlendMode::Transparent):
        chosen = &zuvTransparent;
        break;
    default:
        Log::Error("{} is undefined", modeValue);
        break;
    }
    // Only a reference to the material is at hand here, not the shared pointer, so a copy is
    // returned instead of the material itself.
    if (!*chosen)
        return old.Clone();
    const std::shared_ptr<Material> made = (*chosen)->Clone();
    Material& to = *made;
    to.SetName(old.Name());

    // The source name comes first and the target name second. Most names match on both sides,
    // which makes a swapped pair easy to overlook.
    const auto copyFloat = [&](PropertyId from, PropertyId name) { to.SetFloat(name, old.GetFloat(from)); };
    const auto copyColor = [&](PropertyId from, PropertyId name) { to.SetColor(name, old.GetColor(from)); };
    const auto copyTexture = [&](PropertyId from, PropertyId name) {
        CopyTexture(to, name, old.GetTexture(from));
    };

    // The base texture and colour change their names on the way, and so do the reflections further
    // down.
    copyTexture("_MainTex", "_BaseMap");
    copyColor("_Color", "_BaseColor");
    copyFloat("_Cutoff", "_Cutoff");
    // Smoothness has two sources: with a metallic map its scale counts, without one the plain
    // value. With a scale of 0.8 and a glossiness of 0.5, a mapped material gets 0.8 and an
    // unmapped one 0.5.
    to.SetFloat("_Smoothness", old.GetTexture("_MetallicGlossMap") ? old.GetFloat("_GlossMapScale")
                                                                   : old.GetFloat("_Glossiness"));
    copyFloat("_Metallic", "_Metallic");
    copyTexture("_MetallicGlossMap", "_MetallicGlossMap");
    copyFloat("_SmoothnessTextureChannel", "_SmoothnessTextureChannel");
    copyFloat("_SpecularHighlights", "_SpecularHighlights");
    copyFloat("_GlossyReflections", "_EnvironmentReflections");
    copyFloat("_BumpScale", "_BumpScale");
    copyTexture("_BumpMap", "_BumpMap");
    copyFloat("_Parallax", "_Parallax");
    copyTexture("_ParallaxMap", "_ParallaxMap");
    copyFloat("_OcclusionStrength", "_OcclusionStrength");
    copyTexture("_OcclusionMap", "_OcclusionMap");
    copyColor("_EmissionColor", "_EmissionColor");
    copyTexture("_EmissionMap", "_EmissionMap");
    copyTexture("_DetailMask", "_DetailMask");
    copyTexture("_DetailAlbedoMap", "_DetailAlbedoMap");
    copyFloat("_DetailNormalMapScale", "_DetailNormalMapScale");
    copyTexture("_DetailNormalMap", "_DetailNormalMap");
    return made;
}

// --- The whole model --------------------------------------------------------------------------------------------

void Converter::StartConvert(GameObject& vrmGameObject) const {
    for (Renderer* renderer : vrmGameObject.GetComponentsInChildren<Renderer>())
        ReplaceMaterials(*renderer);
}

// Builds a full new list and sets it in one go. A material used in several slots is converted for
// each of them, so those slots no longer share one object afterwards.
void Converter::ReplaceMaterials(Renderer& renderer) const {
    std::vector<Ref<Material>> materials;
    for (const Ref<Material>& material : renderer.SharedMaterials()) {
        // An empty slot stays empty but keeps its place. Leaving it out would move the later
        // materials to the wrong parts of the mesh.
        if (!material)
            materials.push_back(nullptr);
        else if (material->ShaderName() == toonShader)
            materials.push_back(vexloamConverter.Convert(material));
        else
            materials.push_back(zuvConverter.Convert(material));
    }
    renderer.SetSharedMaterials(std::move(materials));
}

} // namespace Marovane::Actors
