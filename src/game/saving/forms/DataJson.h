#pragma once

#include "game/saving/forms/MarshallerCollection.h"

/// The document of the JSON save form (docs/formats.md).
namespace Marovane::Saving::DataJson {

std::string Write(std::span<const DataObject> objects, int version, bool compact);

/// The version and the trees. Throws for a malformed document and for a value that does not fit its tag.
MarshallerCollection Read(std::span<const std::uint8_t> text);

} // namespace Marovane::Saving::DataJson
