#pragma once

#include "game/saving/marshalling/DataObject.h"

/// The record of one object's tree in the binary save form (docs/formats.md).
namespace Marovane::Saving::BinaryDataObjectSerializer {

/// A descriptor and a count of no blocks.
inline constexpr std::size_t SmallestRecord = 10;

void Serialize(const DataObject& dataObject, ByteWriter& writer);

/// Throws MalformedData for a malformed record. Siblings come back in reverse order, as they are stored.
DataObject Deserialize(ByteReader& reader);

} // namespace Marovane::Saving::BinaryDataObjectSerializer
