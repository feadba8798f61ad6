/*
 * Breaks engine and game values down into the primitives that a marshaller takes, with the same
 * calls for saving and loading. Values without plain fields to bind are copied into locals,
 * marshalled there, and put back only when reading. Values in a block are found by position, so
 * the order of the calls is part of the save format.
 */
#include "game/contracts/saving/MarshalField.h"

#include "engine/base/ByteReader.h"
#include "engine/base/Rotation.h"
#include "engine/scene/Transform.h"
#include "game/contracts/items/IInventory.h"

namespace Marovane {
namespace {

constexpr std::uint32_t LastBracketedId = 255;

} // namespace

void MarshalValue(IDataObjectMarshaller& marshal, Vec2& value) {
    marshal.Marshal(value.x);
    marshal.Marshal(value.y);
}

void MarshalValue(IDataObjectMarshaller& marshal, Vec3& value) {
    marshal.Marshal(value.x);
    marshal.Marshal(value.y);
    marshal.Marshal(value.z);
}

void MarshalValue(IDataObjectMarshaller& marshal, Quat& rotation) {
    Vec3 degrees = ToEuler(rotation);
    MarshalValue(marshal, degrees);

    // Writing leaves the rotation untouched, as a trip through Euler angles and back could alter
    // it by rounding.
    if (marshal.IsRead())
        rotation = FromEuler(degrees);
}

void MarshalValue(IDataObjectMarshaller& marshal, Transform& transform, bool includeRotation,
                  bool includeScale) {
    // The locals start from the current pose, so a part that is not asked for is set back to its
    // own value below.
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    Vec3 scale = transform.LocalScale();

    MarshalValue(marshal, position);
    if (includeRotation)
        MarshalValue(marshal, rotation);
    if (includeScale)
        MarshalValue(marshal, scale);

    if (marshal.IsRead()) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(scale);
    }
}

void MarshalValue(IDataObjectMarshaller& marshal, ItemStack& stack) {
    MarshalValue(marshal, stack.reference);
    marshal.Marshal(stack.count);
}

void MarshalValue(IDataObjectMarshaller& marshal, IInventory& inventory) {
    std::vector<ItemStack> stacks = inventory.GetIterator().ToArray();
    MarshalArrayLength(marshal, stacks);
    for (ItemStack& stack : stacks)
        MarshalValue(marshal, stack);

    // In an empty block the length read is the current one, which leaves that many default stacks;
    // without this check they would replace the real content.
    if (marshal.IsRead() && marshal.BlockHasData()) {
        inventory.Clear();
        for (const ItemStack stack : stacks)
            inventory.Give(stack);
    }
}

std::size_t MarshalCount(IDataObjectMarshaller& marshal, std::size_t count) {
    // Clamped before the cast, so that a huge count cannot wrap into the accepted range: 5,000,000
    // becomes 1,048,577, one above the limit, and is rejected below.
    auto stored = static_cast<std::int32_t>(std::min(count, MaxMarshalledCount + 1));
    marshal.Marshal(stored);

    // Writing is held to the limit too: better a save that fails than one that can never be loaded.
    if (stored < 0 || static_cast<std::size_t>(stored) > MaxMarshalledCount)
        throw MalformedData(fmt::format("A list of {} elements cannot be part of a save", stored));

    return static_cast<std::size_t>(stored);
}

void EnterBlockBracketed(IDataObjectMarshaller& marshal, std::uint32_t id) {
    if (id <= LastBracketedId)
        marshal.EnterBlock(fmt::format("[{}]", id));
    else
        EnterBlock(marshal, id);
}

} // namespace Marovane
