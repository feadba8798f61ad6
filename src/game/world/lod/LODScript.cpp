/*
 * Adapts scene objects to a platform and a level of detail. The scripts with an Execute here check
 * their rules, where they have any, and then remove the object, put another in its place or change
 * its components or children; the remaining scripts only describe their settings. ReplaceMaterial
 * picks a variant from a hash of the object's place in the hierarchy. AspectRatioTransformLerper
 * poses its object by the window's shape at each update, and GeneratedMaterialReplacement tells
 * whether a record suits a level better than the last one chosen.
 */
#include "game/world/lod/LODScript.h"

#include "engine/base/Rotation.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/os/Window.h"
#include "engine/scene/Transform.h"

namespace Marovane::World {
namespace {

/// FNV-1a over the bytes of one level of the object's place.
std::uint32_t Combine(std::uint32_t hash, int siblingIndex, std::string_view name) {
    constexpr std::uint32_t prime = 16777619u;
    // The xor comes before the multiplication, which is what sets FNV-1a apart from FNV-1. The
    // product wraps at 32 bits, which is well defined for unsigned numbers.
    const auto mix = [&](std::uint8_t byte) { hash = (hash ^ byte) * prime; };
    const auto index = static_cast<std::uint32_t>(siblingIndex);
    // Shifting feeds the low byte first whatever the machine's byte order, so the hash is the same
    // on every platform. Index 258 gives the bytes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        mix(static_cast<std::uint8_t>(index >> shift));
    // The cast makes a character above 127 hash alike whether char is signed or unsigned.
    for (const char c : name)
        mix(static_cast<std::uint8_t>(c));
    return hash;
}

} // namespace

void LODRule::Describe(TypeBuilder<LODRule>& type) {
    type.Field("platformIs", &LODRule::platformIs);
    type.Field("levelAtLeast", &LODRule::levelAtLeast);
}

void LODRules::Describe(TypeBuilder<LODRules>& type) {
    type.Field("filter", &LODRules::filter);
}

// The entries are alternatives, and one match is enough. An entry for Phone with levelAtLeast 2
// matches Phone at levels 2 and 3, but not at level 1, and not Switch at any level.
bool LODRules::MatchesRule(LODPlatform platform, int level) const {
    return std::ranges::any_of(filter, [&](const LODRule& rule) {
        return rule.platformIs == platform && rule.levelAtLeast <= level;
    });
}

// The scripts take this in through type.Base<LODScript>(), so a field added here reaches them all.
void LODScript::Describe(TypeBuilder<LODScript>& type) {
    type.Field("SimulateInEditor", &LODScript::SimulateInEditor);
}

void LODScript_DiscardGameObject::Describe(TypeBuilder<LODScript_DiscardGameObject>& type) {
    type.Base<LODScript>();
    type.Field("discardIf", &LODScript_DiscardGameObject::discardIf);
    type.Field("invert", &LODScript_DiscardGameObject::invert);
}

bool LODScript_DiscardGameObject::Execute(LODPlatform platform, int level) {
    // The object stays when the match equals `invert`. Without `invert` a match discards it; with
    // `invert` the lack of a match does, so an empty filter then discards it on every platform.
    if (discardIf.MatchesRule(platform, level) == invert)
        return true;
    // This script goes with its owner, so nothing after this line may touch a member. The false
    // tells the caller not to use the script again.
    Owner().DestroyNow();
    return false;
}

void LODScript_DoNotDiscardGameObject::Describe(TypeBuilder<LODScript_DoNotDiscardGameObject>& type) {
    type.Base<LODScript>();
    type.Field("discardIfNot", &LODScript_DoNotDiscardGameObject::discardIfNot);
}

bool LODScript_DoNotDiscardGameObject::Execute(LODPlatform platform, int level) {
    // Works as LODScript_DiscardGameObject does with `invert` set: a match keeps the object. An
    // empty filter never matches and so discards it everywhere.
    if (discardIfNot.MatchesRule(platform, level))
        return true;
    Owner().DestroyNow();
    return false;
}

void LODScript_ReplaceWithGameObject::Describe(TypeBuilder<LODScript_ReplaceWithGameObject>& type) {
    type.Base<LODScript>();
    type.Field("prefab", &LODScript_ReplaceWithGameObject::prefab);
    type.Field("customOffset", &LODScript_ReplaceWithGameObject::customOffset);
    type.Field("localPosition", &LODScript_ReplaceWithGameObject::localPosition);
    type.Field("localRotation", &LODScript_ReplaceWithGameObject::localRotation);
    type.Field("localScale", &LODScript_ReplaceWithGameObject::localScale);
    type.Field("replaceIf", &LODScript_ReplaceWithGameObject::replaceIf);
    type.Field("invert", &LODScript_ReplaceWithGameObject::invert);
}

bool LODScript_ReplaceWithGameObject::Execute(LODPlatform platform, int level) {
    // The same test as in LODScript_DiscardGameObject: the object is left alone when the match
    // equals `invert`.
    if (replaceIf.MatchesRule(platform, level) == invert)
        return true;

    // Without a prefab the object is still removed, and nothing takes its place.
    if (prefab) {
        const Transform& own = GetTransform();
        // The copy becomes a sibling of this object, so local values mean the same for both and
        // can be carried over unchanged.
        GameObject& copy = prefab->Instantiate({.parent = Owner().Parent()});
        Transform& placed = copy.GetTransform();
        // `customOffset` switches position, rotation and scale together. The custom values replace
        // the object's own pose and are not added to it.
        placed.SetLocalPosition(customOffset ? localPosition : own.LocalPosition());
        placed.SetLocalRotation(customOffset ? FromEuler(localRotation) : own.LocalRotation());
        placed.SetLocalScale(customOffset ? localScale : own.LocalScale());
    }
    // This must come after the copy is placed, because `own` refers to the transform of the object
    // that goes here.
    Owner().DestroyNow();
    return false;
}

void LODScript_RemoveComponent::Describe(TypeBuilder<LODScript_RemoveComponent>& type) {
    type.Base<LODScript>();
    type.Field("component", &LODScript_RemoveComponent::component);
    type.Field("discardIf", &LODScript_RemoveComponent::discardIf);
}

bool LODScript_RemoveComponent::Execute(LODPlatform platform, int level) {
    // The handle is tested because the component may be unset or already gone, for instance
    // removed by another script.
    if (discardIf.MatchesRule(platform, level) && component)
        component->DestroyNow();
    return true;
}

void LODScript_ReplaceAnimator::Describe(TypeBuilder<LODScript_ReplaceAnimator>& type) {
    type.Base<LODScript>();
    type.Field("controller", &LODScript_ReplaceAnimator::controller);
    type.Field("replaceIf", &LODScript_ReplaceAnimator::replaceIf);
}

bool LODScript_ReplaceAnimator::Execute(LODPlatform platform, int level) {
    if (!replaceIf.MatchesRule(platform, level))
        return true;
    // An object without an animator is left as it is, and the answer is still true because the
    // object remains.
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetController(controller);
    return true;
}

void LODScript_ReplaceVolumeProfile::Describe(TypeBuilder<LODScript_ReplaceVolumeProfile>& type) {
    type.Base<LODScript>();
    type.Field("replacementProfile", &LODScript_ReplaceVolumeProfile::replacementProfile);
    type.Field("replaceIf", &LODScript_ReplaceVolumeProfile::replaceIf);
    type.Field("invert", &LODScript_ReplaceVolumeProfile::invert);
}

bool LODScript_ReplaceVolumeProfile::Execute(LODPlatform platform, int level) {
    // An unset replacement counts as nothing to do, so the volume keeps the profile it has.
    if (replaceIf.MatchesRule(platform, level) == invert || !replacementProfile)
        return true;
    if (auto* volume = Owner().GetComponent<PostProcessVolume>())
        volume->profile = replacementProfile;
    return true;
}

void LODScript_SetActive::Describe(TypeBuilder<LODScript_SetActive>& type) {
    type.Base<LODScript>();
    type.Field("setActive", &LODScript_SetActive::setActive);
    type.Field("asNewGameObject", &LODScript_SetActive::asNewGameObject);
}

// Platform and level play no part: the switch is made whenever this runs.
bool LODScript_SetActive::Execute(LODPlatform, int) {
    if (!asNewGameObject) {
        // Without an override the object is switched on, whatever its state was.
        Owner().SetActive(setActive.ValueOrDefault(true));
        return true;
    }

    GameObject& generated = GameObject::Create(std::string(generatedChildName), &Owner());
    // A copy of the list is needed because SetParent takes children away from the owner, which
    // would disturb a walk over the live list.
    const std::vector<GameObject*> children(Owner().Children().begin(), Owner().Children().end());
    for (GameObject* child : children) {
        // The new object is itself a child of the owner by now and must not become its own parent.
        // Keep::World leaves the moved children where they stand in the world.
        if (child != &generated)
            child->SetParent(&generated, Keep::World);
    }
    // Without an override the new object keeps the state it was created with, unlike the branch
    // above, which defaults to true.
    generated.SetActive(setActive.ValueOrDefault(generated.IsActiveSelf()));
    return true;
}

void LODScript_ModifySkinnedMeshBounds::Describe(TypeBuilder<LODScript_ModifySkinnedMeshBounds>& type) {
    type.Base<LODScript>();
    type.Field("recurse", &LODScript_ModifySkinnedMeshBounds::recurse);
}

bool LODScript_ModifySkinnedMeshBounds::Execute(LODPlatform, int) {
    std::vector<SkinnedMeshRenderer*> renderers;
    // The answer can be ignored: when nothing is found the list is empty and the loop does not
    // run.
    TryGetComponents(recurse, renderers);
    for (SkinnedMeshRenderer* renderer : renderers) {
        const Bounds old = renderer->LocalBounds();
        const Vec3 size = old.Size();
        // The box becomes a cube around the same centre, with the longest side as its edge, so it
        // contains the old box. A size of (1, 2, 0.5) becomes (2, 2, 2), and a second run changes
        // nothing.
        const float edge = std::max({size.x, size.y, size.z});
        renderer->SetLocalBounds(Bounds::FromSize(old.center, Vec3(edge)));
    }
    return true;
}

// `platform` and `level` are inherited from LODPlatformOverride, which has no Describe of its own,
// so each PlatformOverride lists them itself.
void LODScript_VistaneVirtualCamera::PlatformOverride::Describe(TypeBuilder<PlatformOverride>& type) {
    type.Field("platform", &PlatformOverride::platform);
    type.Field("level", &PlatformOverride::level);
    type.Field("yAim", &PlatformOverride::yAim);
    type.Field("viewDistance", &PlatformOverride::viewDistance);
    type.Field("pitch", &PlatformOverride::pitch);
    type.Field("traversalOffsetY", &PlatformOverride::traversalOffsetY);
    type.Field("traversalOffsetZ", &PlatformOverride::traversalOffsetZ);
}

// The inert scripts name LODScript as their base here, passing over LODScript_Inert, which adds no
// fields.
void LODScript_VistaneVirtualCamera::Describe(TypeBuilder<LODScript_VistaneVirtualCamera>& type) {
    type.Base<LODScript>();
    type.Field("platformOverrides", &LODScript_VistaneVirtualCamera::platformOverrides);
}

void LODScript_Collider::PlatformOverride::Describe(TypeBuilder<PlatformOverride>& type) {
    type.Field("platform", &PlatformOverride::platform);
    type.Field("level", &PlatformOverride::level);
    type.Field("applyIf", &PlatformOverride::applyIf);
    type.Field("multiplySize", &PlatformOverride::multiplySize);
    type.Field("recurse", &PlatformOverride::recurse);
}

void LODScript_Collider::Describe(TypeBuilder<LODScript_Collider>& type) {
    type.Base<LODScript>();
    type.Field("platformOverrides", &LODScript_Collider::platformOverrides);
}

void LODScript_ExpandRegions::Describe(TypeBuilder<LODScript_ExpandRegions>& type) {
    type.Base<LODScript>();
    type.Field("expandIf", &LODScript_ExpandRegions::expandIf);
    type.Field("invert", &LODScript_ExpandRegions::invert);
    type.Field("factor", &LODScript_ExpandRegions::factor);
    type.Field("recurse", &LODScript_ExpandRegions::recurse);
}

void LODScript_Lightmapping::PlatformOverride::Describe(TypeBuilder<PlatformOverride>& type) {
    type.Field("platform", &PlatformOverride::platform);
    type.Field("level", &PlatformOverride::level);
    type.Field("scaleInLightmap", &PlatformOverride::scaleInLightmap);
    type.Field("lightmapParametersOverride", &PlatformOverride::lightmapParametersOverride);
    type.Field("stitchSeams", &PlatformOverride::stitchSeams);
    type.Field("recurse", &PlatformOverride::recurse);
}

void LODScript_Lightmapping::Describe(TypeBuilder<LODScript_Lightmapping>& type) {
    type.Base<LODScript>();
    type.Field("platformOverrides", &LODScript_Lightmapping::platformOverrides);
}

void LODScript_MeshRendererLighting::Describe(TypeBuilder<LODScript_MeshRendererLighting>& type) {
    type.Base<LODScript>();
    type.Field("applyIf", &LODScript_MeshRendererLighting::applyIf);
    type.Field("castShadows", &LODScript_MeshRendererLighting::castShadows);
    type.Field("receiveGI", &LODScript_MeshRendererLighting::receiveGI);
}

void LODScript_MeshRendererStaticShadowCasting::Describe(
    TypeBuilder<LODScript_MeshRendererStaticShadowCasting>& type) {
    type.Base<LODScript>();
    type.Field("applyIf", &LODScript_MeshRendererStaticShadowCasting::applyIf);
    type.Field("staticShadowCasting", &LODScript_MeshRendererStaticShadowCasting::staticShadowCasting);
    type.Field("recursive", &LODScript_MeshRendererStaticShadowCasting::recursive);
}

void LODScript_MeshReplacer::Describe(TypeBuilder<LODScript_MeshReplacer>& type) {
    type.Base<LODScript>();
    type.Field("replacementMesh", &LODScript_MeshReplacer::replacementMesh);
}

void LODScript_OverrideLight::Describe(TypeBuilder<LODScript_OverrideLight>& type) {
    type.Base<LODScript>();
    type.Field("applyIf", &LODScript_OverrideLight::applyIf);
    type.Field("invert", &LODScript_OverrideLight::invert);
    type.Field("mode", &LODScript_OverrideLight::mode);
    type.Field("recurse", &LODScript_OverrideLight::recurse);
}

void LODScript_UpdateTransform::PlatformOverride::Describe(TypeBuilder<PlatformOverride>& type) {
    type.Field("platform", &PlatformOverride::platform);
    type.Field("level", &PlatformOverride::level);
    type.Field("newTransform", &PlatformOverride::newTransform);
    type.Field("lerpLowTransformValue", &PlatformOverride::lerpLowTransformValue);
    type.Field("lerpHighTransformValue", &PlatformOverride::lerpHighTransformValue);
    type.Field("lerpBasedOnAspectRatio", &PlatformOverride::lerpBasedOnAspectRatio);
}

void LODScript_UpdateTransform::Describe(TypeBuilder<LODScript_UpdateTransform>& type) {
    type.Base<LODScript>();
    type.Field("platformOverrides", &LODScript_UpdateTransform::platformOverrides);
    type.Field("lerper", &LODScript_UpdateTransform::lerper);
}

void LODScript_UseKesmarLightGroup::PlatformOverride::Describe(TypeBuilder<PlatformOverride>& type) {
    type.Field("platform", &PlatformOverride::platform);
    type.Field("level", &PlatformOverride::level);
    type.Field("group", &PlatformOverride::group);
}

void LODScript_UseKesmarLightGroup::Describe(TypeBuilder<LODScript_UseKesmarLightGroup>& type) {
    type.Base<LODScript>();
    type.Field("platformOverrides", &LODScript_UseKesmarLightGroup::platformOverrides);
}

void ReplaceMaterial::Describe(TypeBuilder<ReplaceMaterial>& type) {
    type.Base<LODScript>();
    type.Field("replaceMaterial", &ReplaceMaterial::replaceMaterial);
    type.Field("materials", &ReplaceMaterial::materials);
}

// Walks from the object upwards and mixes in the sibling index and name of each level. Renaming or
// reordering the object, or a parent below the root, can therefore change its variant. The root is
// left out, so its name and position have no effect, and an object without a parent hashes to 0.
std::uint32_t ReplaceMaterial::PlaceHash() const {
    std::uint32_t hash = 0;
    for (const GameObject* level = &Owner(); level && level->Parent(); level = level->Parent())
        hash = Combine(hash, level->SiblingIndex(), level->Name());
    return hash;
}

// Platform and level are not used, which is why OnStart can pass None and 0.
bool ReplaceMaterial::Execute(LODPlatform, int) {
    auto* renderer = Owner().GetComponent<Renderer>();
    // The check for an empty list also guards the remainder below, which would otherwise divide by
    // zero.
    if (!renderer || materials.empty())
        return false;

    // The remainder keeps the index within the list: a hash of 10 with 4 variants picks index 2.
    // Adding, removing or reordering variants can change what existing objects get.
    const Ref<Material>& variant = materials[PlaceHash() % materials.size()];
    // The slots are changed in a list of their own and handed back whole. Slots that hold another
    // material keep it, and all matching slots get the same variant.
    std::vector<Ref<Material>> slots = renderer->SharedMaterials();
    for (Ref<Material>& slot : slots) {
        if (slot == replaceMaterial)
            slot = variant;
    }
    renderer->SetSharedMaterials(std::move(slots));
    return false;
}

// The screen size and `lerpValue` are not described, since OnUpdate works them out anew.
void AspectRatioTransformLerper::Describe(TypeBuilder<AspectRatioTransformLerper>& type) {
    type.Field("lerpBasedOnAspectRatio", &AspectRatioTransformLerper::lerpBasedOnAspectRatio);
    type.Field("lowValue", &AspectRatioTransformLerper::lowValue);
    type.Field("highValue", &AspectRatioTransformLerper::highValue);
}

// The ratio is height divided by width, so width must not be 0; OnUpdate sees to that. A window
// 1920 wide and 1080 high has the ratio 0.5625, which gives (0.5625 - 0.4615) / 0.2885, about
// 0.35. One 1024 wide and 768 high gives 1, and anything taller in proportion is held there.
float AspectRatioTransformLerper::LerpFor(float height, float width) {
    constexpr float tallest = 9.0f / 19.5f;
    constexpr float span = 3.0f / 4.0f - tallest;
    return Clamp01((height / width - tallest) / span);
}

void AspectRatioTransformLerper::OnUpdate() {
    // Both poses are needed, so with either one missing the object stays where it is.
    if (!lerpBasedOnAspectRatio || !lowValue || !highValue)
        return;

    const Vec2i size = Window::Size();
    screenHeight = static_cast<float>(size.y);
    screenWidth = static_cast<float>(size.x);
    // With no width there is no ratio to take, and the last pose and `lerpValue` stand.
    if (screenWidth <= 0.0f)
        return;

    lerpValue = LerpFor(screenHeight, screenWidth);
    // `highValue` comes first, so 0 gives its pose and 1 gives that of `lowValue`. Position and
    // rotation are set together, and scale is left alone. Blending two quaternions part by part
    // shortens the result, so it is normalized to be a rotation again. glm::lerp needs a factor
    // from 0 to 1, which the clamp in LerpFor provides.
    GetTransform().SetPositionAndRotation(
        glm::mix(highValue->Position(), lowValue->Position(), lerpValue),
        glm::normalize(glm::lerp(highValue->Rotation(), lowValue->Rotation(), lerpValue)));
}

void GeneratedMaterialReplacement::Describe(TypeBuilder<GeneratedMaterialReplacement>& type) {
    type.Field("sourceMaterialGuid", &GeneratedMaterialReplacement::sourceMaterialGuid);
    type.Field("sourceMaterialIdentifier", &GeneratedMaterialReplacement::sourceMaterialIdentifier);
    type.Field("platform", &GeneratedMaterialReplacement::platform);
    type.Field("level", &GeneratedMaterialReplacement::level);
    type.Field("generatedMaterial", &GeneratedMaterialReplacement::generatedMaterial);
}

bool GeneratedMaterialReplacement::IsMatch(LODPlatform askedPlatform, int targetLevel,
                                           int& selectedLevel) const {
    const auto asked = static_cast<std::uint32_t>(askedPlatform);
    const auto own = static_cast<std::uint32_t>(platform);
    // `selectedLevel` carries the best level so far from one record to the next, so the caller
    // must start it below the lowest level it would accept. With target 3 and a start of -1,
    // records of levels 1, 4 and 2 answer true, false and true, and it ends at 2. A second record
    // of an equal level is refused, so the first one stands.
    if ((asked & ~own) != 0 || level > targetLevel || level <= selectedLevel)
        return false;
    selectedLevel = level;
    return true;
}

// The result is null on each call, so a caller must test it before use.
std::shared_ptr<GeneratedMaterialReplacement>
GeneratedMaterialReplacement::Create(const Material& sourceMaterial, LODPlatform, int, const Ref<Shader>&) {
    Log::Error("Unable to generate material {}", sourceMaterial.Name());
    return nullptr;
}

} // namespace Marovane::World
