/*
 * Two components read the game's state on every update and pass it to an animator or a renderer
 * only when the answer has changed.
 */
#include "game/menus/studio/StudioProps.h"

#include "engine/animation/Animator.h"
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
    // The exchange stores the new answer and yields the old one. As isOpen starts false, an actor
    // that holds nothing at first causes no call.
    if (std::exchange(isOpen, holdsAnything) != holdsAnything)
        Owner().RequireComponent<Animator>().SetBool("isOpen", isOpen);
}

void DisableGraphicsOnHalvoMode::Describe(TypeBuilder<DisableGraphicsOnHalvoMode>& type) {
    type.Field("halvoAvatar", &DisableGraphicsOnHalvoMode::halvoAvatar);
}

void DisableGraphicsOnHalvoMode::OnEnable() {
    // An empty optional equals neither true nor false, so the update that follows sets the
    // renderer whatever was shown before.
    isShown.reset();
    OnUpdate();
}

void DisableGraphicsOnHalvoMode::OnUpdate() {
    // Without a halvoAvatar the object is shown whatever is worn.
    const bool shows = !halvoAvatar || Inject::Get<IPlayerAvatarSelection>()->Current() != halvoAvatar->Id();
    if (std::exchange(isShown, shows) != shows)
        Owner().RequireComponent<MeshRenderer>().SetEnabled(shows);
}

} // namespace Marovane::Menus
