#pragma once

#include "game/contracts/saving/ObjectDescriptor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Marovane {

/// Writes one object's values into a tree of labelled blocks, or reads them back out of it.
///
/// Blocks are found by label; the values inside a block, by position. Reading never fails: a value that the
/// save lacks keeps what it held, and one that was saved as another type becomes zero.
/// MarshalField.h builds named fields, vectors and numbered blocks on top of this.
class IDataObjectMarshaller {
public:
    virtual ~IDataObjectMarshaller() = default;

    /// The format version of the save being read, 0 for a new game. Meaningless when writing.
    virtual int Version() const = 0;

    /// The object being read. Meaningless when writing.
    virtual ObjectDescriptor Info() const = 0;

    virtual bool IsRead() const = 0;
    bool IsWrite() const { return !IsRead(); }

    /// Whether a block is entered and holds a value, read already or not.
    virtual bool BlockHasData() const = 0;

    /// Starts at the block's first value: a writer that enters a block again drops the values that it held.
    /// A label is never empty, and blocks nest at most 256 deep.
    virtual void EnterBlock(std::string_view label) = 0;
    virtual void ExitBlock() = 0;

    /// Only inside a block. The type is saved with the value, so changing a field's type loses old saves'.
    virtual void Marshal(bool& value) = 0;
    virtual void Marshal(std::uint8_t& value) = 0;
    virtual void Marshal(std::uint32_t& value) = 0;
    virtual void Marshal(std::int32_t& value) = 0;
    virtual void Marshal(std::uint64_t& value) = 0;
    virtual void Marshal(std::int64_t& value) = 0;
    virtual void Marshal(float& value) = 0;
    virtual void Marshal(double& value) = 0;
    virtual void Marshal(char16_t& value) = 0;
    virtual void Marshal(std::string& value) = 0;
};

} // namespace Marovane
