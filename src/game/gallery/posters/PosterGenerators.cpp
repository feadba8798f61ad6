/*
 * Photographs poster variants into render textures and puts them on renderers through cloned
 * materials. One path works on demand: a target requests a style when enabled, the generator
 * counts its users, photographs at most one poster per update and hands the material over through
 * a waitable, and the target releases the style when disabled. The other path renders its whole
 * list in one go and assigns the results to groups of renderers. Both use a studio of camera,
 * backdrop and two models, and both render again when the selected avatar calls for it.
 */
#include "game/gallery/posters/PosterGenerators.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/avatars/AvatarSelection.h"
#include "game/painting/materials/PaintMaterialConfig.h"

namespace Marovane::Galleries {

namespace {

const PropertyId baseMap("_BaseMap");
const PropertyId baseColor("_BaseColor");

} // namespace

void PosterVariant::Describe(TypeBuilder<PosterVariant>& type) {
    type.Field("style", &PosterVariant::style);
    type.Field("color", &PosterVariant::color);
    type.Field("tagLine", &PosterVariant::tagLine);
}

PosterStyleId PosterVariant::Id() const {
    return style ? style->Id() : PosterStyleId(0);
}

void PosterStudio::Describe(TypeBuilder<PosterStudio>& type) {
    type.Field("cam", &PosterStudio::cam);
    type.Field("highlightColor", &PosterStudio::highlightColor);
    type.Field("defaultModel", &PosterStudio::defaultModel);
    type.Field("halvoModel", &PosterStudio::halvoModel);
    type.Field("halvoAvatar", &PosterStudio::halvoAvatar);
}

// Without a halvoAvatar nobody counts as the guest.
bool PosterStudio::IsGuestSelected(AvatarSelectionId current) const {
    return halvoAvatar && current == halvoAvatar->Id();
}

void PosterStudio::ShowModelFor(AvatarSelectionId current) const {
    // With any of the three unset, both models keep whatever state they have.
    if (!defaultModel || !halvoModel || !halvoAvatar)
        return;

    const bool isGuest = IsGuestSelected(current);
    halvoModel->SetActive(isGuest);
    defaultModel->SetActive(!isGuest);
}

void PosterStudio::SetBackdrop(const Color& color) const {
    if (highlightColor)
        highlightColor->OwnMaterial()->SetColor(baseColor, color);
}

// Needs a camera: callers have to check cam first. The target is set just for the one Render call
// and cleared right after it.
void PosterStudio::Photograph(std::shared_ptr<RenderTexture> texture) const {
    cam->SetTargetTexture(std::move(texture));
    cam->Render();
    cam->SetTargetTexture(nullptr);
}

// The two required fields are dereferenced without a check when a poster is made, whereas the
// camera, single lights and single variants may be unset and are tested.
void MonoPosterGenerator::Describe(TypeBuilder<MonoPosterGenerator>& type) {
    type.Field("posterVariants", &MonoPosterGenerator::posterVariants);
    type.Field("outputTextureFormat", &MonoPosterGenerator::outputTextureFormat).Required();
    type.Field("studio", &MonoPosterGenerator::studio);
    type.Field("lights", &MonoPosterGenerator::lights);
    type.Field("sourceMaterial", &MonoPosterGenerator::sourceMaterial).Required();
}

void MonoPosterGenerator::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IPosterGenerator>(this);
}

// Each call adds one user and has to be matched by one Release. A style that is still waiting for
// its turn is shared as well, so several requests lead to one photograph and one material.
WaitablePtr<PosterMaterial> MonoPosterGenerator::Request(PosterStyleId style) {
    if (const auto found = loaded.find(style); found != loaded.end()) {
        ++found->second.count;
        return found->second.waitable;
    }

    // Done as well as cancelled when it is cancelled, so that nobody waits for it for ever.
    auto waitable = std::make_shared<Waitable<PosterMaterial>>(true);
    pending.push_back({style, waitable});
    loaded[style] = {.waitable = waitable, .count = 1};
    return waitable;
}

void MonoPosterGenerator::Release(PosterStyleId style) {
    const auto found = loaded.find(style);
    if (found == loaded.end())
        return;

    // After two requests the count is 2: the first release lowers it to 1, the second erases the
    // entry. A request still in the queue is left there, and RenderFirstPending discards it when
    // its turn comes.
    if (found->second.count != 1) {
        --found->second.count;
        return;
    }

    // The waitable's holders keep what it resolves to; the generator lets go of both.
    loaded.erase(found);
}

// The set stays dark and hidden except while a photograph is being taken.
void MonoPosterGenerator::OnCreate() {
    SetLights(false);
    if (studio.cam)
        studio.cam->SetEnabled(false);
    SetSetActive(false);
}

void MonoPosterGenerator::OnUpdate() {
    const bool rendered = RenderFirstPending();

    const AvatarSelectionId current = avatarSelection->Current();
    // A change of avatar is taken up only once the queue of new requests is empty. Until then
    // currentAvatar keeps its old value, so the difference is found again on a later update.
    if (current != currentAvatar && pending.empty()) {
        currentAvatar = current;
        for (const auto& [style, entry] : loaded) {
            if (entry.material)
                pendingRefresh.push_back(style);
        }
    }

    // New posters go before refreshed ones, and the two never share an update, which keeps the
    // cost to one photograph at a time.
    if (!rendered)
        RenderNextRefresh();
}

// Returns true only if a photograph was taken. Requests that can't be served are dropped within
// the same call, so they don't use up the update.
bool MonoPosterGenerator::RenderFirstPending() {
    while (!pending.empty()) {
        // Copied, because pop_front destroys the element.
        const Pending next = pending.front();
        pending.pop_front();
        if (next.waitable->IsCancelled())
            continue;

        // Released before its turn: nobody would hold what it made.
        const auto entry = loaded.find(next.style);
        // Comparing waitables also catches a style that was released and then requested again: the
        // new entry holds a new waitable, so this old request is cancelled and the later one in
        // the queue does the work.
        if (entry == loaded.end() || entry->second.waitable != next.waitable) {
            next.waitable->Cancel();
            continue;
        }

        const PosterVariant* variant = FindVariant(next.style);
        if (!variant || !studio.cam) {
            next.waitable->Cancel();
            continue;
        }

        auto texture = std::make_shared<RenderTexture>(
            outputTextureFormat->GetSettingsForPlatform(false).AsDescriptor());
        // A clone for each style, so that setting the texture changes neither the source material
        // nor another poster.
        std::shared_ptr<Material> material = sourceMaterial->Clone();
        material->SetTexture(baseMap, texture);
        RenderToTarget(*variant, texture);

        // The texture is kept so that a refresh can render into it again. Materials already handed
        // out show the new picture without being replaced.
        entry->second.material = material;
        entry->second.texture = texture;
        next.waitable->Finish(material);
        return true;
    }

    return false;
}

void MonoPosterGenerator::RenderNextRefresh() {
    while (!pendingRefresh.empty()) {
        const PosterStyleId style = pendingRefresh.front();
        pendingRefresh.pop_front();

        const auto entry = loaded.find(style);
        const PosterVariant* variant = FindVariant(style);
        // A style released since it was queued has no entry, and one requested anew but not yet
        // photographed has no texture. Both are passed over, and the loop moves on to the next
        // that can be refreshed.
        if (entry != loaded.end() && entry->second.texture && variant) {
            RenderToTarget(*variant, entry->second.texture);
            return;
        }
    }
}

void MonoPosterGenerator::RenderToTarget(const PosterVariant& variant,
                                         std::shared_ptr<RenderTexture> texture) {
    studio.SetBackdrop(variant.color);
    SetLights(true);
    studio.ShowModelFor(avatarSelection->Current());

    SetSetActive(true);
    studio.Photograph(std::move(texture));
    SetSetActive(false);
    SetLights(false);
}

void MonoPosterGenerator::SetLights(bool isOn) const {
    for (const Handle<Light>& light : lights) {
        if (light)
            light->SetEnabled(isOn);
    }
}

// Switches the children and leaves alone the owner, which carries this component.
void MonoPosterGenerator::SetSetActive(bool isActive) const {
    for (GameObject* child : Owner().Children())
        child->SetActive(isActive);
}

const PosterVariant* MonoPosterGenerator::FindVariant(PosterStyleId style) const {
    for (const Ref<PosterVariant>& variant : posterVariants) {
        if (variant && variant->Id() == style)
            return variant.get();
    }

    return nullptr;
}

void MonoPosterGenerator::OnDestroy() {
    loaded.clear();
    pending.clear();
    pendingRefresh.clear();
}

void PosterTarget::Describe(TypeBuilder<PosterTarget>& type) {
    type.Field("style", &PosterTarget::style);
}

void PosterTarget::OnCreate() {
    renderer = Owner().GetComponent<Renderer>();
}

void PosterTarget::OnEnable() {
    if (!style)
        return;

    WaitablePtr<PosterMaterial> waitable = posterGenerator->Request(style->Id());
    // A style that is already photographed is worn at once; only an unfinished one needs the
    // coroutine.
    if (waitable->IsDone())
        Wear(*waitable);
    else
        waiting = StartCoroutine(WearWhenDone(std::move(waitable)));
}

void PosterTarget::OnDisable() {
    // Stopped before the release, so that a target that is switched off does not put on a poster
    // it no longer counts as using.
    waiting.Stop();
    if (style)
        posterGenerator->Release(style->Id());
}

// Taken by value so that the coroutine holds the waitable across frames, even after the generator
// has dropped its own entry.
Routine PosterTarget::WearWhenDone(WaitablePtr<PosterMaterial> waitable) {
    while (!waitable->IsDone())
        co_await NextFrame();
    Wear(*waitable);
}

void PosterTarget::Wear(IWaitable<PosterMaterial>& waitable) {
    // A cancelled request counts as done but has no material, so the renderer keeps the one it
    // has.
    if (!waitable.IsCancelled() && renderer)
        renderer->SetSharedMaterial(waitable.Resolve());
}

void PosterGeneration::Describe(TypeBuilder<PosterGeneration>& type) {
    type.Field("posterVariants", &PosterGeneration::posterVariants);
    type.Field("posterVariantGroup", &PosterGeneration::posterVariantGroup);
    type.Field("studio", &PosterGeneration::studio);
    type.Field("targetMaterial", &PosterGeneration::targetMaterial).Required();
    type.Field("descriptor", &PosterGeneration::descriptor);
    type.Field("firstDelay", &PosterGeneration::firstDelay);
}

// Its camera photographs by hand, and must never take over the screen.
void PosterGeneration::OnCreate() {
    if (studio.cam)
        studio.cam->SetEnabled(false);
}

void PosterGeneration::OnLateUpdate() {
    // The exchange clears the flag as it reads it, so one trigger starts one rendering.
    if (std::exchange(doTheThing, false)) {
        isLoading = true;
        rendering = StartCoroutine(Render(firstDelay));
        return;
    }

    // Compares only whether the guest is selected, so a change between two other avatars renders
    // nothing. The wait for a running coroutine keeps this check from starting another every
    // frame.
    if (!rendering.IsRunning() &&
        studio.IsGuestSelected(avatarSelection->Current()) != postersLoadedForHalvo) {
        isLoading = true;
        rendering = StartCoroutine(Render(0.0f));
    }
}

Routine PosterGeneration::Render(float delay) {
    const AvatarSelectionId current = avatarSelection->Current();
    const bool isGuest = studio.IsGuestSelected(current);
    if (studio.defaultModel && studio.halvoModel) {
        studio.defaultModel->SetActive(!isGuest);
        studio.halvoModel->SetActive(isGuest);
    }

    co_await WaitRealSeconds{delay};
    RenderAll();
    isLoading = false;
    // Records the choice made before the delay, not the present one. If the avatar changed between
    // guest and non-guest meanwhile, the next check sees a mismatch and renders again.
    postersLoadedForHalvo = isGuest;
}

void PosterGeneration::RenderAll() {
    textures.clear();
    materials.clear();
    // The caller still marks the posters as loaded, so a missing camera does not lead to a new
    // attempt every frame.
    if (!studio.cam)
        return;

    // Variants and groups are paired by index. An unset variant is still photographed, on white,
    // and textures and materials gain an element on each pass, so their indices stay in step with
    // the variants.
    for (std::size_t i = 0; i < posterVariants.size(); ++i) {
        auto texture = std::make_shared<RenderTexture>(descriptor.AsDescriptor());
        studio.SetBackdrop(posterVariants[i] ? posterVariants[i]->color : Color::white);
        studio.Photograph(texture);

        std::shared_ptr<Material> material = targetMaterial->Clone();
        material->SetTexture(baseMap, texture);
        textures.push_back(std::move(texture));
        materials.push_back(material);

        // With five variants and three groups, indices 3 and 4 give null: their posters are
        // rendered and kept, but worn by nobody.
        const PosterGroup* group = i < posterVariantGroup.size() ? posterVariantGroup[i].Get() : nullptr;
        if (!group) {
            Log::Info("Warning: this poster is missing a corresponding group");
            continue;
        }
        for (const Handle<Renderer>& poster : group->posters) {
            if (poster)
                poster->SetSharedMaterial(material);
        }
    }
}

} // namespace Marovane::Galleries
