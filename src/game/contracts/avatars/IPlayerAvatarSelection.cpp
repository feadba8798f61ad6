/*
 * Keeps avatar registrations across changes of provider: the alias records each one, forwards it
 * to the current instance, and moves the record over when the instance changes.
 */
#include "game/contracts/avatars/IPlayerAvatarSelection.h"

namespace Marovane {

std::shared_ptr<AvatarSelectionYieldInstruction>
DefaultPlayerAvatarSelection::LoadAvatar(AvatarSelectionId, std::shared_ptr<IBlackboard>) {
    auto wait = std::make_shared<AvatarSelectionYieldInstruction>();
    // Fail also marks the wait as done, so KeepWaiting is false at once and the caller must look
    // at IsError.
    wait->Fail("Not Initialized");
    return wait;
}

void PlayerAvatarSelectionAlias::RegisterAvatar(AvatarSelectionId selection, IAvatar& avatar) {
    // Recorded here as well, because the instance may be the default one, which ignores
    // registrations.
    registered.AddOnce(selection, avatar);
    Instance().RegisterAvatar(selection, avatar);
}

void PlayerAvatarSelectionAlias::DeregisterAvatar(AvatarSelectionId selection, IAvatar& avatar) {
    registered.Remove(selection, avatar);
    Instance().DeregisterAvatar(selection, avatar);
}

std::shared_ptr<AvatarSelectionYieldInstruction>
PlayerAvatarSelectionAlias::LoadAvatar(AvatarSelectionId selection, std::shared_ptr<IBlackboard> metadata) {
    return Instance().LoadAvatar(selection, std::move(metadata));
}

void PlayerAvatarSelectionAlias::OnInstanceChanged(IPlayerAvatarSelection* oldInstance,
                                                   IPlayerAvatarSelection* newInstance) {
    // Without this, a new provider would know none of the avatars registered before it arrived.
    registered.Move(oldInstance, &IPlayerAvatarSelection::DeregisterAvatar, newInstance,
                    &IPlayerAvatarSelection::RegisterAvatar);
}

} // namespace Marovane
