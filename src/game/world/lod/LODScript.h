#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Marovane::World {

// How an object changes when a scene is derived for one platform and one level of detail. The step that walks
// a scene and calls Execute belongs to the authoring tools; in the game the scripts stay inert, except
// ReplaceMaterial, which also acts as it starts.

enum class LODPlatform : std::int32_t { None = 0, Standalone = 1, Phone = 2, Switch = 3, End = 4 };

struct LODRule {
    LODPlatform platformIs = LODPlatform::None;
    std::int32_t levelAtLeast = 0;

    static void Describe(TypeBuilder<LODRule>& type);
};

struct LODRules {
    std::vector<LODRule> filter;

    /// Some entry names the platform at or below the level. An empty filter never matches.
    bool MatchesRule(LODPlatform platform, int level) const;

    static void Describe(TypeBuilder<LODRules>& type);
};

/// A value that replaces a default only when `_override` is set.
template<class T>
struct Override {
    bool _override = false;
    T value{};

    T ValueOrDefault(T defaultValue) const { return _override ? value : defaultValue; }

    static void Describe(TypeBuilder<Override>& type) {
        type.Field("_override", &Override::_override);
        type.Field("value", &Override::value);
    }
};

using BoolOverride = Override<bool>;
using FloatOverride = Override<float>;

/// The base of every conversion script. Execute answers false when the script has removed its own object.
class LODScript : public Component {
public:
    bool SimulateInEditor = true; ///< For the author's tools.

    virtual bool Execute(LODPlatform platform, int level) = 0;

protected:
    static void Describe(TypeBuilder<LODScript>& type);

    /// With `recurse`, every T at and below the object, inactive ones too; otherwise the object's own.
    template<class T>
    bool TryGetComponents(bool recurse, std::vector<T*>& components) const {
        components.clear();
        if (recurse)
            components = Owner().GetComponentsInChildren<T>(Inactive::Include);
        else if (T* own = Owner().GetComponent<T>())
            components.push_back(own);
        return !components.empty();
    }
};

class LODScript_DiscardGameObject final : public LODScript {
public:
    LODRules discardIf;
    bool invert = false;

    static void Describe(TypeBuilder<LODScript_DiscardGameObject>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_DoNotDiscardGameObject final : public LODScript {
public:
    LODRules discardIfNot;

    static void Describe(TypeBuilder<LODScript_DoNotDiscardGameObject>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_ReplaceWithGameObject final : public LODScript {
public:
    Ref<Template> prefab;
    bool customOffset = false;
    Vec3 localPosition{0.0f};
    Vec3 localRotation{0.0f}; ///< Euler degrees.
    Vec3 localScale{1.0f};
    LODRules replaceIf;
    bool invert = false;

    static void Describe(TypeBuilder<LODScript_ReplaceWithGameObject>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_RemoveComponent final : public LODScript {
public:
    Handle<Component> component;
    LODRules discardIf;

    static void Describe(TypeBuilder<LODScript_RemoveComponent>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_ReplaceAnimator final : public LODScript {
public:
    Ref<AnimatorController> controller;
    LODRules replaceIf;

    static void Describe(TypeBuilder<LODScript_ReplaceAnimator>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_ReplaceVolumeProfile final : public LODScript {
public:
    Ref<VolumeProfile> replacementProfile;
    LODRules replaceIf;
    bool invert = false;

    static void Describe(TypeBuilder<LODScript_ReplaceVolumeProfile>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_SetActive final : public LODScript {
public:
    static constexpr std::string_view generatedChildName = "Generated Child";

    BoolOverride setActive;
    bool asNewGameObject = true; ///< Gathers the children under a new one, and switches that.

    static void Describe(TypeBuilder<LODScript_SetActive>& type);
    bool Execute(LODPlatform platform, int level) override;
};

class LODScript_ModifySkinnedMeshBounds final : public LODScript {
public:
    bool recurse = false;

    static void Describe(TypeBuilder<LODScript_ModifySkinnedMeshBounds>& type);
    bool Execute(LODPlatform platform, int level) override;
};

/// The scripts whose changes belong to the authoring tools alone: their settings are kept, and in the game
/// Execute changes nothing.
class LODScript_Inert : public LODScript {
public:
    bool Execute(LODPlatform, int) final { return true; }
};

struct LODPlatformOverride {
    LODPlatform platform = LODPlatform::None;
    std::int32_t level = 0;
};

class LODScript_VistaneVirtualCamera final : public LODScript_Inert {
public:
    struct PlatformOverride : LODPlatformOverride {
        FloatOverride yAim, viewDistance, pitch, traversalOffsetY, traversalOffsetZ;
        static void Describe(TypeBuilder<PlatformOverride>& type);
    };
    std::vector<PlatformOverride> platformOverrides;
    static void Describe(TypeBuilder<LODScript_VistaneVirtualCamera>& type);
};

class LODScript_Collider final : public LODScript_Inert {
public:
    struct PlatformOverride : LODPlatformOverride {
        LODRules applyIf;
        FloatOverride multiplySize;
        bool recurse = false;
        static void Describe(TypeBuilder<PlatformOverride>& type);
    };
    std::vector<PlatformOverride> platformOverrides;
    static void Describe(TypeBuilder<LODScript_Collider>& type);
};

class LODScript_ExpandRegions final : public LODScript_Inert {
public:
    LODRules expandIf;
    bool invert = false;
    float factor = 1.0f;
    bool recurse = true;
    static void Describe(TypeBuilder<LODScript_ExpandRegions>& type);
};

class LODScript_Lightmapping final : public LODScript_Inert {
public:
    struct PlatformOverride : LODPlatformOverride {
        FloatOverride scaleInLightmap;
        Ref<Asset> lightmapParametersOverride;
        BoolOverride stitchSeams;
        bool recurse = false;
        static void Describe(TypeBuilder<PlatformOverride>& type);
    };
    std::vector<PlatformOverride> platformOverrides;
    static void Describe(TypeBuilder<LODScript_Lightmapping>& type);
};

class LODScript_MeshRendererLighting final : public LODScript_Inert {
public:
    LODRules applyIf;
    BoolOverride castShadows;
    BoolOverride receiveGI;
    static void Describe(TypeBuilder<LODScript_MeshRendererLighting>& type);
};

class LODScript_MeshRendererStaticShadowCasting final : public LODScript_Inert {
public:
    LODRules applyIf;
    BoolOverride staticShadowCasting;
    bool recursive = true;
    static void Describe(TypeBuilder<LODScript_MeshRendererStaticShadowCasting>& type);
};

class LODScript_MeshReplacer final : public LODScript_Inert {
public:
    Ref<Mesh> replacementMesh;
    static void Describe(TypeBuilder<LODScript_MeshReplacer>& type);
};

class LODScript_OverrideLight final : public LODScript_Inert {
public:
    LODRules applyIf;
    bool invert = false;
    BoolOverride mode; ///< Whether the light is baked.
    bool recurse = false;
    static void Describe(TypeBuilder<LODScript_OverrideLight>& type);
};

class LODScript_UpdateTransform final : public LODScript_Inert {
public:
    struct PlatformOverride : LODPlatformOverride {
        Handle<Transform> newTransform, lerpLowTransformValue, lerpHighTransformValue;
        bool lerpBasedOnAspectRatio = false;
        static void Describe(TypeBuilder<PlatformOverride>& type);
    };
    std::vector<PlatformOverride> platformOverrides;
    Handle<Component> lerper;
    static void Describe(TypeBuilder<LODScript_UpdateTransform>& type);
};

class LODScript_UseKesmarLightGroup final : public LODScript_Inert {
public:
    struct PlatformOverride : LODPlatformOverride {
        std::string group;
        static void Describe(TypeBuilder<PlatformOverride>& type);
    };
    std::vector<PlatformOverride> platformOverrides;
    static void Describe(TypeBuilder<LODScript_UseKesmarLightGroup>& type);
};

/// Picks one of its variants for every slot that holds `replaceMaterial`, by where the object sits in its
/// hierarchy, so that copies placed apart differ and one object always gets the same. It acts as it starts.
class ReplaceMaterial final : public LODScript {
public:
    Ref<Material> replaceMaterial;
    std::vector<Ref<Material>> materials;

    static void Describe(TypeBuilder<ReplaceMaterial>& type);
    bool Execute(LODPlatform platform, int level) override;

    /// Of the object's sibling indices and names, up to but not including the root of its hierarchy.
    std::uint32_t PlaceHash() const;

private:
    void OnStart() override { Execute(LODPlatform::None, 0); }
};

/// Places its object between two poses by the screen's shape: `highValue` on a tall phone (9 : 19.5), `lowValue`
/// at 3 : 4.
class AspectRatioTransformLerper final : public Component {
public:
    bool lerpBasedOnAspectRatio = false;
    float screenHeight = 0.0f;
    float screenWidth = 0.0f;
    Handle<Transform> lowValue;
    Handle<Transform> highValue;
    float lerpValue = 0.0f;

    static void Describe(TypeBuilder<AspectRatioTransformLerper>& type);

    /// 0 at a height-to-width ratio of 9 : 19.5, 1 at 3 : 4, held between.
    static float LerpFor(float height, float width);

private:
    void OnUpdate() override;
};

/// The record of a material that the authoring tools generated for a platform and level.
class GeneratedMaterialReplacement final : public Asset {
public:
    static constexpr std::string_view Folder = "materials/generated";

    std::string sourceMaterialGuid;
    std::string sourceMaterialIdentifier;
    LODPlatform platform = LODPlatform::None;
    std::int32_t level = 0;
    Ref<Material> generatedMaterial;

    static void Describe(TypeBuilder<GeneratedMaterialReplacement>& type);

    const Ref<Material>& ReplacementMaterial() const { return generatedMaterial; }
    const std::string& SourceMaterialGuid() const { return sourceMaterialGuid; }
    LODPlatform Platform() const { return platform; }
    std::int32_t Level() const { return level; }

    /// Asked of every record of one source in turn, it ends on the one of highest level not above the target.
    bool IsMatch(LODPlatform askedPlatform, int targetLevel, int& selectedLevel) const;

    /// Generating belongs to the authoring tools: in the game this logs an error and makes nothing.
    static std::shared_ptr<GeneratedMaterialReplacement> Create(const Material& sourceMaterial,
                                                                LODPlatform platform, int level,
                                                                const Ref<Shader>& replacementShader);
    void Delete() {}
    void Overwrite(const Ref<Shader>&) {}
};

} // namespace Marovane::World
