#pragma once

#include "engine/scene/assets/Asset.h"

#include <memory>

namespace Marovane {

/// Asks for what must be there when the curtains open. One loader serves every change of scene.
class IPreloadLoader {
public:
    virtual ~IPreloadLoader() = default;

    /// The career has been loaded, and the venue has yet to wait for the paint cache.
    virtual void Preload() = 0;

    /// The intro is over.
    virtual void Release() = 0;
};

class EmptyPreloadLoader final : public IPreloadLoader {
public:
    void Preload() override {}
    void Release() override {}
};

class PreloadSettings : public Asset {
public:
    virtual std::unique_ptr<IPreloadLoader> Create() const = 0;
};

} // namespace Marovane
