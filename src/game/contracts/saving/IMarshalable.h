#pragma once

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "game/contracts/saving/IDataObjectMarshaller.h"

namespace Marovane {

/// An object that is part of a saved game.
///
/// Any of these may throw, which fails the whole save or load. None may keep its argument.
class IMarshalable {
public:
    virtual ~IMarshalable() = default;

    /// One sequence of calls both saves the object and loads it. It also runs, with no data, when the save
    /// being loaded does not hold the object: that is how a new game starts.
    virtual void Marshal(IDataObjectMarshaller& marshal) = 0;

    /// The object's raw record, for bulk that does not belong in blocks. Most objects have none.
    virtual void MarshalRaw(ByteWriter& /*writer*/) {}

    /// Runs straight after Marshal. The reader covers this object's record and nothing else.
    virtual void MarshalRaw(ByteReader& /*reader*/) {}
};

} // namespace Marovane
