#pragma once

#include "game/saving/marshalling/DataObjectMarshaller.h"

#include <optional>

namespace Marovane::Saving {

/// A save taken apart: the trees of its objects in file order, and its raw section.
///
/// The raw section is most of a save and is not copied: the save's bytes must outlive the collection.
struct MarshallerCollection {
    int version = 0;
    std::vector<DataObject> objects;
    std::span<const std::uint8_t> rawData;
};

} // namespace Marovane::Saving
