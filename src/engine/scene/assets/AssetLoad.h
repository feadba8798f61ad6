#pragma once

#include "engine/base/Event.h"
#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/DataReader.h"

namespace Engine {

/// A load that ends at the start of the next frame, on the main thread. A routine can await it.
/// A failure is logged, and leaves it done with no result.
class AssetRequest {
public:
    AssetRequest(std::string key, WantedType wanted) : key(std::move(key)), wanted(wanted) {}

    const std::string& Key() const { return key; }
    bool IsDone() const { return done; }
    bool KeepWaiting() const { return !done; }
    bool Succeeded() const { return asset != nullptr; }

    /// Finishes the load now.
    void Complete();

    /// Gives up the result. A load that has not finished never will, and raises nothing.
    void Release();

    Event<> onCompleted;

protected:
    Ref<Asset> asset;

private:
    std::string key;
    WantedType wanted;
    bool done = false;
};

template<class T>
class AssetLoad : public AssetRequest {
public:
    explicit AssetLoad(std::string key) : AssetRequest(std::move(key), WantedType::Of<T>()) {}

    /// Null until it has succeeded.
    Ref<T> Result() const { return std::dynamic_pointer_cast<const T>(asset); }
};

} // namespace Engine
