#pragma once

#include "game/contracts/saving/IMarshalable.h"
#include "game/saving/marshalling/DataBlock.h"

namespace Marovane::Saving {

/// One saved object, half-way between the live object and the bytes of a save form.
struct DataObject {
    ObjectDescriptor info;
    DataBlock dataBlocks; ///< Its children are the top-level blocks. It holds no values itself.
};

/// A live object and the key that it is saved under.
struct MarshalObject {
    ObjectDescriptor info;
    IMarshalable* obj = nullptr;

    /// Negative when this object is saved before the other.
    std::int32_t CompareTo(const MarshalObject& other) const {
        return static_cast<std::int32_t>(info.CompareValue() - other.info.CompareValue());
    }

    bool operator==(const MarshalObject& other) const { return info == other.info; }
};

} // namespace Marovane::Saving
