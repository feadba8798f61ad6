#pragma once

#include "game/contracts/avatars/AvatarSelectionId.h"
#include "game/contracts/blackboard/IBlackboard.h"
#include "game/contracts/saving/IDataObjectMarshaller.h"
#include "game/core/IdentityAsset.h"

namespace Marovane::Actors {

/// How the metadata of one choice is saved and copied. It lies in a blackboard under the choice's own id.
class AvatarSelectionMarshalling : public Asset {
public:
    virtual void Marshal(std::uint32_t id, IBlackboard& blackboard, IDataObjectMarshaller& marshal) const = 0;
    virtual void CopyMetadata(std::uint32_t id, IBlackboard& source, IBlackboard& destination) const = 0;
};

/// For the player's own model, whose metadata is the model's id.
class VroidAvatarSelectionMarshalling final : public AvatarSelectionMarshalling {
public:
    void Marshal(std::uint32_t id, IBlackboard& blackboard, IDataObjectMarshaller& marshal) const override;
    void CopyMetadata(std::uint32_t id, IBlackboard& source, IBlackboard& destination) const override;
};

/// One of the avatars that the player can choose.
class AvatarSelection final : public IdentityAsset<AvatarSelectionId> {
public:
    Ref<AvatarSelectionMarshalling> marshalling; ///< None for a choice without metadata.

    static void Describe(TypeBuilder<AvatarSelection>& type);

    void Marshal(IBlackboard& blackboard, IDataObjectMarshaller& marshal) const;
    void CopyMetadata(IBlackboard& source, IBlackboard& destination) const;
};

} // namespace Marovane::Actors
