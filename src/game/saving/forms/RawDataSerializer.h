#pragma once

#include "game/saving/marshalling/DataObject.h"

/// The raw section that ends both save forms: one length-prefixed record an object, in object order.
namespace Marovane::Saving::RawDataSerializer {

void WriteRecord(ByteWriter& section, IMarshalable& object);

/// A reader over the next record alone. Throws MalformedData when its length does not fit the section.
ByteReader ReadRecord(ByteReader& section);

} // namespace Marovane::Saving::RawDataSerializer
