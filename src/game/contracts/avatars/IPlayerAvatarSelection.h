/*
 * Lets avatars register under a selection id and lets callers ask for one of them to be worn,
 * whichever provider is in place. Calls go through the alias to its current instance; the default
 * answers with an empty id, a failed load and no wait for the default avatar. Registrations are
 * also kept in the alias, so they outlast a provider, while the current selection is asked of the
 * instance each time.
 */
#pragma once

#include "game/contracts/avatars/AvatarSelectionId.h"
#include "game/contracts/avatars/IAvatar.h"
#include "game/core/injection/Alias.h"
#include "game/core/injection/Registrations.h"

namespace Marovane {

/// Which avatar the player wears.
class IPlayerAvatarSelection {
public:
    virtual ~IPlayerAvatarSelection() = default;

    virtual AvatarSelectionId Current() const = 0;

    virtual void RegisterAvatar(AvatarSelectionId selection, IAvatar& avatar) = 0;
    virtual void DeregisterAvatar(AvatarSelectionId selection, IAvatar& avatar) = 0;

    /// A failure is reported in the wait, which is never null. `metadata` may be.
    virtual std::shared_ptr<AvatarSelectionYieldInstruction>
    LoadAvatar(AvatarSelectionId selection, std::shared_ptr<IBlackboard> metadata) = 0;

    /// Null when there is nothing to wait for.
    virtual std::shared_ptr<YieldInstruction> LoadDefaultAvatar() = 0;
};

class DefaultPlayerAvatarSelection : public IPlayerAvatarSelection {
public:
    AvatarSelectionId Current() const override { return {}; }
    void RegisterAvatar(AvatarSelectionId, IAvatar&) override {}
    void DeregisterAvatar(AvatarSelectionId, IAvatar&) override {}
    std::shared_ptr<AvatarSelectionYieldInstruction> LoadAvatar(AvatarSelectionId,
                                                                std::shared_ptr<IBlackboard>) override;
    // Null means that there is nothing to wait for, so unlike LoadAvatar this reports no error.
    std::shared_ptr<YieldInstruction> LoadDefaultAvatar() override { return nullptr; }
};

/// Carries the registered avatars over to each new provider.
class PlayerAvatarSelectionAlias final
    : public StatefulAlias<IPlayerAvatarSelection, DefaultPlayerAvatarSelection> {
public:
    // Not cached, so the answer can change when the provider does.
    AvatarSelectionId Current() const override { return Instance().Current(); }
    void RegisterAvatar(AvatarSelectionId selection, IAvatar& avatar) override;
    void DeregisterAvatar(AvatarSelectionId selection, IAvatar& avatar) override;
    std::shared_ptr<AvatarSelectionYieldInstruction>
    LoadAvatar(AvatarSelectionId selection, std::shared_ptr<IBlackboard> metadata) override;
    std::shared_ptr<YieldInstruction> LoadDefaultAvatar() override { return Instance().LoadDefaultAvatar(); }

private:
    void OnInstanceChanged(IPlayerAvatarSelection* oldInstance, IPlayerAvatarSelection* newInstance) override;

    // Has to match what the current instance was told: RegisterAvatar and DeregisterAvatar both
    // change it before they forward the call, and OnInstanceChanged moves avatars by it.
    Registrations<IAvatar, AvatarSelectionId> registered;
};

} // namespace Marovane
