#pragma once

#include "framework/core/text/Stringable.h"

#include <memory>

namespace Engine {
class Texture;
} // namespace Engine

namespace Marovane {

/// How an actor is presented in dialogue.
class IPersona {
public:
    virtual ~IPersona() = default;

    /// Not `Name`, which the assets and components that are personas already have.
    virtual Stringable DisplayName() const = 0;

    /// May be null.
    virtual std::shared_ptr<const Texture> Portrait() const = 0;

    /// How far above the actor its dialogue window sits; 0 leaves that to the dialogue style.
    virtual float DialougeHeight() const = 0;
};

} // namespace Marovane
