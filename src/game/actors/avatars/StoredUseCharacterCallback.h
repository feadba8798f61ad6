#pragma once

#include "engine/scene/GameObject.h"
#include "game/actors/avatars/AvatarSelection.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/core/injection/Inject.h"

#include <functional>

namespace Marovane::Actors {

/// Stores the player's choice of one of their own models and wears it, telling a control how it goes.
class StoredUseCharacterCallback final : public Component {
public:
    using Progress = std::function<void(float)>;
    using Done = std::function<void()>;
    using Error = std::function<void(std::string)>;

    /// The choice that stands for a model of the player's own.
    Ref<AvatarSelection> vroidAvatarSelection;

    static void Describe(TypeBuilder<StoredUseCharacterCallback>& type);

    /// Exactly one of `done` and `error` is called in the end; a handler may be empty.
    void UseCharacterModel(std::string modelId, Progress progress, Done done, Error error);

protected:
    void OnCreate() override;

private:
    Routine Load(std::string modelId, Progress progress, Done done, Error error);

    InjectReference<IPlayerAvatarSelection> playerAvatarSelection;
};

} // namespace Marovane::Actors
