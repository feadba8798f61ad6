#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace Engine {

/// How an asset is held: shared and unchanging. Two references to one asset compare equal.
template<class T>
using Ref = std::shared_ptr<const T>;

/// Data that is loaded once and shared. Code may also make one, with std::make_shared.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// For log lines: the last step of its key, or the name of its type if it was written in place.
    const std::string& Name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    /// Called once its fields are read or copied, to check them and build tables. What it throws is reported
    /// with the file and line. The assets that it names are ready, unless they name this one in turn.
    virtual void OnLoaded() {}

    /// Called at shutdown, so that assets which name each other can go. This clears the described fields;
    /// override it to clear any other reference that may be part of a cycle.
    virtual void DropReferences();

private:
    std::string assetName;
};

} // namespace Engine
