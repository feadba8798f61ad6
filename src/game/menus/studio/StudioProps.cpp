#include "game/menus/studio/StudioProps.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Menus {

void MonoStudioOpenClose::Describe(TypeBuilder<MonoStudioOpenClose>& type) {
    type.Field("signActor", &MonoStudioOpenClose::signActor).Required();
}

void MonoStudioOpenClose::OnUpdate() {
    const IInventory* inventory = Inject::Get<IInventoryDictionary>()->Find(signActor->Id());
    const bool holdsAnything = inventory && inventory->GetIterator().CountStacks() > 0;
    if (std::exchange(isOpen, holdsAnything) != holdsAnything)
        Owner().RequireComponent<Animator>().SetBool("isOpen", isOpen);
}

void DisableGraphicsOnHalvoMode::Describe(TypeBuilder<DisableGraphicsOnHalvoMode>& type) {
    type.Field("halvoAvatar", &DisableGraphicsOnHalvoMode::halvoAvatar);
}

void DisableGraphicsOnHalvoMode::OnEnable() {
    isShown.reset();
    OnUpdate();
}

void DisableGraphicsOnHalvoMode::OnUpdate() {
    const bool shows = !halvoAvatar || Inject::Get<IPlayerAvatarSelection>()->Current() != halvoAvatar->Id();
    if (std::exchange(isShown, shows) != shows)
        Owner().RequireComponent<MeshRenderer>().SetEnabled(shows);
}

void WallpaperItemRendererHint::Describe(TypeBuilder<WallpaperItemRendererHint>& type) {
    type.Field("applyWhenMaskIs", &WallpaperItemRendererHint::applyWhenMaskIs);
    type.Field("linesRenderer", &WallpaperItemRendererHint::linesRenderer);
    type.Field("mainMesh", &WallpaperItemRendererHint::mainMesh);
    type.Field("replacementMesh", &WallpaperItemRendererHint::replacementMesh);
    type.Field("scale", &WallpaperItemRendererHint::scale);
    type.Field("applyShaderModificationIf", &WallpaperItemRendererHint::applyShaderModificationIf);
    type.Field("mainRenderer", &WallpaperItemRendererHint::mainRenderer);
}

void WallpaperItemRendererHint::Apply(int parentLayer) {
    if (applyWhenMaskIs.Contains(parentLayer)) {
        if (linesRenderer)
            linesRenderer->SetEnabled(false);
        if (mainMesh && replacementMesh)
            mainMesh->SetSharedMesh(replacementMesh);
        if (mainMesh)
            mainMesh->GetTransform().SetLocalScale(Vec3(scale));
    }

    if (applyShaderModificationIf.Contains(parentLayer) && mainRenderer) {
        if (const auto material = mainRenderer->OwnMaterial())
            material->SetKeyword("_RENDERPAINTMAPS", false);
    }
}

} // namespace Marovane::Menus
