#pragma once

#include "engine/base/Math.h"
#include "game/contracts/saving/IDataObjectMarshaller.h"
#include "game/core/Identifier.h"

#include <vector>

namespace Engine {
class Transform;
}

// The words of a Marshal routine:
//
//     MarshalField(marshal, "title", title);
//
//     marshal.EnterBlock("owners");
//     MarshalArrayLength(marshal, owners);
//     for (int i = 0; i < std::ssize(owners); ++i) {
//         EnterBlock(marshal, i);
//         MarshalField(marshal, "actor", owners[i]);
//         marshal.ExitBlock();
//     }
//     marshal.ExitBlock();
//
// A new type joins in with an overload of MarshalValue in its own namespace.

namespace Marovane {

class IInventory;
struct ItemStack;

/// No saved list is longer, so that a damaged length cannot exhaust the memory.
inline constexpr std::size_t MaxMarshalledCount = 1 << 20;

template<typename T>
    requires requires(IDataObjectMarshaller& marshal, T& value) { marshal.Marshal(value); }
void MarshalValue(IDataObjectMarshaller& marshal, T& value) {
    marshal.Marshal(value);
}

template<AnyIdentifier Id>
void MarshalValue(IDataObjectMarshaller& marshal, Id& value) {
    marshal.Marshal(value.id);
}

void MarshalValue(IDataObjectMarshaller& marshal, Vec2& value);
void MarshalValue(IDataObjectMarshaller& marshal, Vec3& value);

/// As Euler angles in degrees.
void MarshalValue(IDataObjectMarshaller& marshal, Quat& rotation);

/// The world position, then the world rotation and the local scale if asked for.
void MarshalValue(IDataObjectMarshaller& marshal, Transform& transform, bool includeRotation,
                  bool includeScale);

void MarshalValue(IDataObjectMarshaller& marshal, ItemStack& stack);

/// Reading replaces the content, unless the current block is empty.
void MarshalValue(IDataObjectMarshaller& marshal, IInventory& inventory);

/// A value in a block of its own, so that it is found by name and stays as it is when a save lacks it.
template<typename T, typename... Options>
void MarshalField(IDataObjectMarshaller& marshal, std::string_view fieldName, T& value, Options... options) {
    marshal.EnterBlock(fieldName);
    MarshalValue(marshal, value, options...);
    marshal.ExitBlock();
}

/// Writes `count`, or reads the saved one. Throws MalformedData for one outside 0 to MaxMarshalledCount.
[[nodiscard]] std::size_t MarshalCount(IDataObjectMarshaller& marshal, std::size_t count);

/// The length alone. Reading always leaves default elements, even when the save has no length to give.
template<typename T>
void MarshalArrayLength(IDataObjectMarshaller& marshal, std::vector<T>& array) {
    const std::size_t length = MarshalCount(marshal, array.size());
    if (marshal.IsRead())
        array = std::vector<T>(length);
}

/// Enters the block labelled with the number in decimal.
template<std::integral Number>
void EnterBlock(IDataObjectMarshaller& marshal, Number number) {
    const fmt::format_int digits(number);
    marshal.EnterBlock({digits.data(), digits.size()});
}

/// Enters "[3]" for 3, but plain "256" for 256 and above. Existing saves carry these labels.
void EnterBlockBracketed(IDataObjectMarshaller& marshal, std::uint32_t id);

} // namespace Marovane
