#pragma once

#include "game/actors/avatars/AvatarSelection.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"

#include <unordered_map>

namespace Marovane::Actors {

/// Switches the player's avatar in two steps: all the new bodies prepare while the old ones stay on screen,
/// and only if every one succeeds are they swapped. The choice is recorded for the save even if that fails.
class PlayerAvatarSelection final : public InjectBehaviour,
                                    public IPlayerAvatarSelection,
                                    private IMarshalable {
public:
    Ref<AvatarSelection> defaultAvatar;
    std::vector<Ref<AvatarSelection>> avatars; ///< Every choice, the default among them.

    static void Describe(TypeBuilder<PlayerAvatarSelection>& type);

    AvatarSelectionId Current() const override { return activeAvatar; }
    void RegisterAvatar(AvatarSelectionId selection, IAvatar& avatar) override;
    void DeregisterAvatar(AvatarSelectionId selection, IAvatar& avatar) override;

    std::shared_ptr<AvatarSelectionYieldInstruction>
    LoadAvatar(AvatarSelectionId selection, std::shared_ptr<IBlackboard> metadata) override;

    /// Loads the career's choice, else the one made in the menu, else the default, which is also the
    /// fallback.
    std::shared_ptr<YieldInstruction> LoadDefaultAvatar() override;

private:
    using Result = std::shared_ptr<AvatarSelectionYieldInstruction>;
    using Bodies = std::vector<Handle<IAvatar>>;

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IPlayerAvatarSelection>(this); }
    void OnCreate() override;
    void OnDestroy() override { registration.Clear(); }
    void Marshal(IDataObjectMarshaller& marshal) override;

    const AvatarSelection* FindSelection(AvatarSelectionId id) const;
    bool RecordChoice(AvatarSelectionId id, IBlackboard* metadata);
    Routine Switch(AvatarSelectionId id, Result result);
    Routine SwitchOrFallBack(AvatarSelectionId id, Result result);
    void DeactivateCurrent();

    std::unordered_map<AvatarSelectionId, Bodies> registeredAvatars;
    AvatarSelectionId activeAvatar;
    AvatarSelectionId selectedAvatar;
    std::shared_ptr<IBlackboard> blackboard = std::make_shared<HotInitializingBlackboard>();
    Saving::MarshalRegistration registration;
};

} // namespace Marovane::Actors
