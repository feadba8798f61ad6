#pragma once

#include "engine/scene/assets/Asset.h"

#include <memory>

namespace Marovane::VenueFlow {

enum class StreamableState { Unload, Load };

/// A part of the world that comes and goes. Its state changes at once, and its contents follow.
class IStreamable {
public:
    virtual ~IStreamable() = default;

    virtual bool IsWorking() const = 0;
    virtual StreamableState State() const = 0;

    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void SetMain(bool main) = 0;
};

class EnvironmentStreamAction : public Asset {
public:
    virtual std::unique_ptr<IStreamable> Create() const = 0;
};

} // namespace Marovane::VenueFlow
