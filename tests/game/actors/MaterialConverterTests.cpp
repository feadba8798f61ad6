/*
 * Converts materials made for other shaders into the game's own and compares the results value by
 * value. A converter reads the old shader name, keywords and numbers, picks one of its templates
 * and carries the settings over to a material made from it; what it cannot convert comes back as
 * the same object. The toon and the standard converter are tested on materials built by hand, and
 * the last test runs the whole conversion over an imported model.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/models/ImportedObjects.h"
#include "engine/graphics/models/ModelImport.h"
#include "game/actors/avatars/MaterialConverter.h"
#include "support/ActorStage.h"
#include "support/FigurineVrm.h"

#include <functional>

namespace Marovane::Actors {
namespace {

class ConvertingMaterials : public ActorStage {
protected:
    // Clones the plain material and gives it the shader name that the converters choose by. Being
    // a clone, it can be changed without touching the shared one.
    static std::shared_ptr<Material> Old(const char* shader) {
        std::shared_ptr<Material> material = Material::Plain()->Clone();
        material->SetAuthoredShaderName(shader);
        return material;
    }

    // A texture of its own for every call. The tests compare textures by identity, so a picture
    // put in the wrong slot is noticed.
    static Ref<Texture> Picture(Color32 color) {
        return std::make_shared<Texture>(Bitmap(2, 2, color), TextureFormat::SrgbRgba8);
    }

    // Compares channel by channel with a small tolerance, as colours go through float arithmetic
    // on the way.
    static void ExpectColor(const Color& seen, const Color& wanted, const char* what) {
        EXPECT_NEAR(seen.r, wanted.r, 1e-6f) << what;
        EXPECT_NEAR(seen.g, wanted.g, 1e-6f) << what;
        EXPECT_NEAR(seen.b, wanted.b, 1e-6f) << what;
        EXPECT_NEAR(seen.a, wanted.a, 1e-6f) << what;
    }
};

TEST_F(ConvertingMaterials, AToonMaterialTakesItsTemplateAndEachStepsSettings) {
    // One old material and what should become of it: old changes a fresh toon material, and check
    // looks at the result after the shader name has been compared.
    struct Case {
        const char* what;
        std::function<void(Material&)> old;
        const char* shader; ///< Of the template chosen.
        std::function<void(const Material&)> check;
    };
    const Ref<Texture> main = Picture({200, 100, 50, 255});
    const Ref<Texture> shade = Picture({90, 40, 30, 255});
    const Ref<Texture> bump = Picture({128, 128, 255, 255});
    const std::vector<Case> cases{
        {"cut out, with an outline in screen widths",
         [](Material& old) {
             old.SetKeyword("_ALPHATEST_ON", true);
             // Not a whole number, and still taken as the mode for screen widths. The next case
             // uses 1, which means world widths.
             old.SetFloat("_OutlineWidthMode", 2.7f);
             old.SetFloat("_OutlineWidth", 0.5f);
             old.SetFloat("_Cutoff", 0.35f);
             old.SetQueue(2455);
         },
         "ToonOutline.shader",
         [&](const Material& made) {
             EXPECT_TRUE(made.IsKeywordEnabled("CUTOUT"));
             EXPECT_FLOAT_EQ(made.GetFloat("_Cutoff"), 0.35f);
             // A screen width is scaled by 0.4, so 0.5 becomes 0.2, and the fixed width flag goes
             // on. A world width, as in the next case, stays 0.5 with the flag off.
             EXPECT_FLOAT_EQ(made.GetFloat("_OutlineWidth"), 0.5f * 0.4f);
             EXPECT_FLOAT_EQ(made.GetFloat("_OutlineFixWidth"), 1);
             // The old material names no outline texture, so the outline takes the main one.
             EXPECT_EQ(made.GetTexture("_OutlineTex"), main);
             EXPECT_EQ(made.GetTag("RenderType"), "TransparentCutout");
             EXPECT_EQ(made.Queue(), 2455);
         }},
        {"blended, with an outline in world widths",
         [](Material& old) {
             old.SetKeyword("_ALPHABLEND_ON", true);
             old.SetFloat("_OutlineWidthMode", 1);
             old.SetFloat("_OutlineWidth", 0.5f);
             old.SetFloat("_Cutoff", 0.35f);
             old.SetColor("_OutlineColor", Color{0.2f, 0.1f, 0.1f, 1});
             old.SetQueue(3002);
         },
         "ToonTransparentOutline.shader",
         [](const Material& made) {
             // The old cutoff of 0.35 is dropped, since a blended material must not cut pixels
             // away.
             EXPECT_FLOAT_EQ(made.GetFloat("_Cutoff"), 0);
             EXPECT_FLOAT_EQ(made.GetFloat("_OutlineWidth"), 0.5f);
             EXPECT_FLOAT_EQ(made.GetFloat("_OutlineFixWidth"), 0);
             ExpectColor(made.GetColor("_OutlineColor"), {0.2f, 0.1f, 0.1f, 1}, "outline");
             EXPECT_EQ(made.GetTag("RenderType"), "Transparent");
             EXPECT_EQ(made.Queue(), 3002);
         }},
        {"opaque, half-transparent white, black emission and an opaque black rim",
         [](Material& old) {
             // Half-transparent, but without a blend keyword. Transparency is judged by the
             // keyword and not by the alpha, so this still gets the opaque shader.
             old.SetColor("_Color", Color{1, 1, 1, 0.5f});
             // Black emission adds no light, so the feature stays off. The next case shows that a
             // red of 0.01 is enough to turn it on.
             old.SetColor("_EmissionColor", Color{0, 0, 0, 1});
             // An opaque black rim counts as none. The same black with an alpha of 0.5 counts as a
             // rim in the next case, so the alpha takes part in the decision.
             old.SetColor("_RimColor", Color{0, 0, 0, 1});
             old.SetFloat("_Cutoff", 0.35f);
             // A shift alone does not call for a shadow; the result below has it off.
             old.SetFloat("_ShadeShift", -0.1f);
         },
         "Toon.shader",
         [](const Material& made) {
             // The colour channels are multiplied by 0.6 and the alpha is left alone: white at 0.5
             // gives 0.6, 0.6, 0.6 and 0.5.
             ExpectColor(made.GetColor("_Color"), {0.6f, 0.6f, 0.6f, 0.5f}, "toned down, alpha kept");
             EXPECT_FLOAT_EQ(made.GetFloat("_UseEmission"), 0);
             EXPECT_FLOAT_EQ(made.GetFloat("_UseRim"), 0);
             EXPECT_FLOAT_EQ(made.GetFloat("_UseShadow"), 0);
             EXPECT_FLOAT_EQ(made.GetFloat("_Cutoff"), 0.5f) << "the template's, for an opaque one";
             // Neither the keyword nor a render type tag may appear on an opaque result.
             EXPECT_FALSE(made.IsKeywordEnabled("CUTOUT"));
             EXPECT_EQ(made.GetTag("RenderType"), "");
             EXPECT_FLOAT_EQ(made.GetFloat("_UseBumpMap"), 0);
             EXPECT_FLOAT_EQ(made.GetFloat("_UseMatCap"), 0);
         }},
        {"a glimmer of emission, a see-through black rim, shade, normal map and matcap",
         [&](Material& old) {
             old.SetColor("_EmissionColor", Color{0.01f, 0, 0, 1});
             old.SetColor("_RimColor", Color{0, 0, 0, 0.5f});
             old.SetFloat("_RimLightingMix", 0.25f);
             old.SetColor("_ShadeColor", Color{0.3f, 0.2f, 0.2f, 1});
             old.SetTexture("_ShadeTexture", shade);
             old.SetTexture("_BumpMap", bump);
             // Arrives under another name, _MatCapTex, and switches the matcap on.
             old.SetTexture("_SphereAdd", shade);
             old.SetFloat("_CullMode", 0);
         },
         "Toon.shader",
         [&](const Material& made) {
             EXPECT_FLOAT_EQ(made.GetFloat("_UseEmission"), 1);
             ExpectColor(made.GetColor("_EmissionColor"), {0.01f, 0, 0, 1}, "emission");
             EXPECT_FLOAT_EQ(made.GetFloat("_UseRim"), 1);
             ExpectColor(made.GetColor("_RimColor"), {0, 0, 0, 0.5f}, "rim");
             EXPECT_FLOAT_EQ(made.GetFloat("_RimEnableLighting"), 0.25f);
             // The old material sets nothing for power, blur or border, so these three values come
             // with the conversion.
             EXPECT_FLOAT_EQ(made.GetFloat("_RimFresnelPower"), 3);
             EXPECT_FLOAT_EQ(made.GetFloat("_RimBlur"), 0.4f);
             EXPECT_FLOAT_EQ(made.GetFloat("_RimBorder"), 0.5f);
             EXPECT_FLOAT_EQ(made.GetFloat("_UseShadow"), 1);
             // Not taken from the old material either, which gives a shade colour and texture but
             // no strength.
             EXPECT_FLOAT_EQ(made.GetFloat("_ShadowStrength"), 0.6f);
             ExpectColor(made.GetColor("_ShadowColor"), {0.3f, 0.2f, 0.2f, 1}, "shade");
             EXPECT_EQ(made.GetTexture("_ShadowColorTex"), shade);
             // The old material has one shade, so the second is set to nothing at all, alpha
             // included.
             ExpectColor(made.GetColor("_Shadow2ndColor"), {0, 0, 0, 0}, "second shade");
             EXPECT_FLOAT_EQ(made.GetFloat("_UseBumpMap"), 1);
             EXPECT_EQ(made.GetTexture("_BumpMap"), bump);
             EXPECT_FLOAT_EQ(made.GetFloat("_UseMatCap"), 1);
             EXPECT_EQ(made.GetTexture("_MatCapTex"), shade);
             // Zero is carried over from _CullMode as it stands, though the property has a
             // different name.
             EXPECT_FLOAT_EQ(made.GetFloat("_Cull"), 0);
             EXPECT_EQ(made.GetTexture("_MainTex"), main);
         }},
    };
    // Shared by the cases, two of which end on the same shader, so settings that leaked from one
    // result into the next would show.
    const VexloamConverter converter;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::shared_ptr<Material> old = Old("VRM/MToon");
        // Set before the case makes its own changes, so that a case could replace it.
        old->SetTexture("_MainTex", main);
        test.old(*old);
        const Ref<Material> made = converter.Convert(old);
        // A returned original would mean that the material was not converted, and the checks below
        // would read the old values.
        ASSERT_NE(made, old);
        EXPECT_EQ(made->ShaderName(), test.shader);
        test.check(*made);
    }
}

TEST_F(ConvertingMaterials, StandardMaterialsBecomeOurLitOnesEachWithItsOwnValues) {
    const ZUVConverter converter;
    const Ref<Texture> red = Picture({255, 0, 0, 255});
    const Ref<Texture> gloss = Picture({255, 255, 255, 128});
    const std::shared_ptr<Material> first = Old("Standard");
    first->SetTexture("_MainTex", red);
    first->SetColor("_Color", Color{1, 0.5f, 0.5f, 1});
    // The two smoothness values differ on purpose and are the same in both materials, so the
    // result shows which one was read. The gloss map decides: 0.2 without it, 0.9 with it.
    first->SetFloat("_Glossiness", 0.2f);
    first->SetFloat("_GlossMapScale", 0.9f);
    first->SetFloat("_GlossyReflections", 1);
    const std::shared_ptr<Material> second = Old("Standard");
    // Mode 1 is the cut-out one, which is also why the cutoff set next has to arrive.
    second->SetFloat("_Mode", 1);
    second->SetFloat("_Cutoff", 0.4f);
    second->SetColor("_Color", Color{0, 0, 1, 1});
    second->SetTexture("_MetallicGlossMap", gloss);
    second->SetFloat("_Glossiness", 0.2f);
    second->SetFloat("_GlossMapScale", 0.9f);

    // Both are converted before either is checked. If the results shared one material, the first
    // would now show the second's colour.
    const Ref<Material> one = converter.Convert(first);
    const Ref<Material> two = converter.Convert(second);
    EXPECT_EQ(one->ShaderName(), "Lit.shader");
    EXPECT_EQ(one->GetTexture("_BaseMap"), red);
    ExpectColor(one->GetColor("_BaseColor"), {1, 0.5f, 0.5f, 1}, "first");
    EXPECT_FLOAT_EQ(one->GetFloat("_Smoothness"), 0.2f) << "without a gloss map";
    EXPECT_FLOAT_EQ(one->GetFloat("_EnvironmentReflections"), 1);
    EXPECT_EQ(two->ShaderName(), "LitCutout.shader");
    // The second material has no main texture, so the red one of the first must not turn up here.
    EXPECT_EQ(two->GetTexture("_BaseMap"), nullptr);
    ExpectColor(two->GetColor("_BaseColor"), {0, 0, 1, 1}, "second");
    EXPECT_FLOAT_EQ(two->GetFloat("_Cutoff"), 0.4f);
    EXPECT_FLOAT_EQ(two->GetFloat("_Smoothness"), 0.9f) << "with a gloss map";
    EXPECT_EQ(two->GetTexture("_MetallicGlossMap"), gloss);

    // Covers the remaining modes: 2 and 3 blend, a fraction such as 3.5 still lands on the blended
    // shader, and the unknown 7 falls back to the opaque one.
    const std::vector<std::pair<float, const char*>> modes{
        {0, "Lit.shader"}, {2, "LitTransparent.shader"}, {3.5f, "LitTransparent.shader"}, {7, "Lit.shader"}};
    for (const auto& [mode, shader] : modes) {
        const std::shared_ptr<Material> old = Old("Standard");
        old->SetFloat("_Mode", mode);
        EXPECT_EQ(converter.Convert(old)->ShaderName(), shader) << mode;
    }
    // The list holds exactly one error, so 3.5 passed without complaint.
    EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>{"7 is undefined"});

    // The loader's unlit materials stay; any other stays too, with an error.
    const std::shared_ptr<Material> unlit = Old("VRM/UnlitCutout");
    // The same object comes back, not a copy. That holds for the unsupported shader below too.
    EXPECT_EQ(converter.Convert(unlit), unlit);
    const std::shared_ptr<Material> odd = Old("Fancy/Velvet");
    EXPECT_EQ(converter.Convert(odd), odd);
    EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>{"Fancy/Velvet shader is not supported"});
}

TEST_F(ConvertingMaterials, MissingTemplatesAreReportedAndTheirMaterialsKept) {
    // The templates are looked up on construction, so the errors are there before anything is
    // converted. The folder holds none of them: the toon converter reports six, then the standard
    // one three.
    const VexloamConverter toon("materials/Nowhere");
    const ZUVConverter standard("materials/Nowhere");
    EXPECT_EQ(log.Take(LogLevel::Error), (std::vector<std::string>{
                                             "[VexloamConverter] _vexLoamOpaque is Missing",
                                             "[VexloamConverter] _vexLoamCutout is Missing",
                                             "[VexloamConverter] _vexLoamTransparent is Missing",
                                             "[VexloamConverter] _vexLoamOpaqueOutline is Missing",
                                             "[VexloamConverter] _vexLoamCutoutOutline is Missing",
                                             "[VexloamConverter] _vexLoamTransparentOutline is Missing",
                                             "[VexloamConverter] _zuvOpaque is Missing",
                                             "[VexloamConverter] _zuvCutout is Missing",
                                             "[VexloamConverter] _zuvTransparent is Missing",
                                         }));
    const std::shared_ptr<Material> old = Old("VRM/MToon");
    old->SetColor("_Color", Color::red);
    // Without a template the old material is returned as it is, so a model keeps its look and is
    // not left without a material.
    EXPECT_EQ(toon.Convert(old), old);
    const Ref<Material> kept = standard.Convert(Old("Standard"));
    EXPECT_EQ(kept->ShaderName(), "Standard");
}

TEST_F(ConvertingMaterials, AnImportedModelIsDrawnWithOurToonShadersInEitherVersion) {
    // The same figure is written in both versions of the format and has to come out alike. A
    // holder of its own for each keeps the search below to one renderer.
    for (const int version : {0, 1}) {
        const ModelImport imported = ImportModel(FigurineVrm::Make(version).Write());
        ASSERT_TRUE(imported) << imported.error;
        GameObject& holder = SpawnYaml("{}");
        AddImportedModel(holder, *imported.model, "Model");

        // Works on the objects below the holder, so the model has to be added first. The renderers
        // are read afterwards, when they carry the new materials.
        Converter{}.StartConvert(holder);
        const auto renderers = holder.GetComponentsInChildren<SkinnedMeshRenderer>();
        ASSERT_EQ(renderers.size(), 1u);
        const std::vector<Ref<Material>>& materials = renderers[0]->SharedMaterials();
        // Stops here if the number is wrong, as the next lines index both materials.
        ASSERT_EQ(materials.size(), 2u);
        EXPECT_EQ(materials[0]->ShaderName(), "ToonOutline.shader") << version;
        EXPECT_EQ(materials[0]->Name(), "Clay");
        EXPECT_NEAR(materials[0]->GetFloat("_OutlineWidth"), 0.4f, 1e-5f);
        // The model stores its colour in linear light, so 0.8 first becomes about 0.906 in sRGB
        // and is then toned down by 0.6 to about 0.544.
        EXPECT_NEAR(materials[0]->GetColor("_Color").r, LinearToSrgb(0.8f) * 0.6f, 1e-4f);
        EXPECT_FLOAT_EQ(materials[0]->GetFloat("_UseRim"), 1);
        // The second material has no outline and no rim but does have a picture, so the two take
        // different templates within one renderer.
        EXPECT_EQ(materials[1]->ShaderName(), "Toon.shader") << version;
        EXPECT_NE(materials[1]->GetTexture("_MainTex"), nullptr);
        EXPECT_FLOAT_EQ(materials[1]->GetFloat("_UseRim"), 0);
        holder.Destroy();
    }
}

} // namespace
} // namespace Marovane::Actors
