/*
 * Saves and copies the extra data that belongs to a chosen avatar. The selection passes its own id
 * to its marshalling asset, which uses it as the blackboard key, so the data of different choices
 * lie side by side.
 */
#include "game/actors/avatars/AvatarSelection.h"

#include "game/contracts/saving/MarshalField.h"

namespace Marovane::Actors {

void VroidAvatarSelectionMarshalling::Marshal(std::uint32_t id, IBlackboard& blackboard,
                                              IDataObjectMarshaller& marshal) const {
    const int key = static_cast<int>(id);
    // A missing value becomes an empty string, so the field is marshalled in either case. It is
    // passed on by reference, and whatever it holds afterwards goes back to the blackboard.
    std::string modelId = blackboard.GetString(key).value_or("");

    marshal.EnterBlock("vroid");
    MarshalField(marshal, "modelId", modelId);
    marshal.ExitBlock();

    // A save cannot tell "no model" from an empty id.
    blackboard.SetString(key, modelId.empty() ? BlackboardString() : modelId);
}

void VroidAvatarSelectionMarshalling::CopyMetadata(std::uint32_t id, IBlackboard& source,
                                                   IBlackboard& destination) const {
    const int key = static_cast<int>(id);
    // Copies the result of the lookup as it is, without turning a missing model into an empty id.
    destination.SetString(key, source.GetString(key));
}

void AvatarSelection::Describe(TypeBuilder<AvatarSelection>& type) {
    // Brings in the base's description, as the id used for the key belongs to the base.
    type.Base<IdentityAsset>();
    type.Field("marshalling", &AvatarSelection::marshalling);
}

void AvatarSelection::Marshal(IBlackboard& blackboard, IDataObjectMarshaller& marshal) const {
    // A choice without marshalling adds nothing to the save, not even an empty block.
    if (marshalling)
        marshalling->Marshal(id, blackboard, marshal);
}

void AvatarSelection::CopyMetadata(IBlackboard& source, IBlackboard& destination) const {
    if (marshalling)
        marshalling->CopyMetadata(id, source, destination);
}

} // namespace Marovane::Actors
