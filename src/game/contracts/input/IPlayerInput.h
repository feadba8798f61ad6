#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "game/core/injection/Alias.h"

#include <optional>

namespace Marovane {

/// Answers true when it has handled the input, which hides it from the listeners after it.
using PlayerInputListener = Delegate<bool(bool isContextMode)>;

/// Walking about. The polled answers hold from one input update to the next; "down" and "up" for one only.
/// Listeners run inside the update, lowest priority first, until one handles the input.
class IPlayerInput {
public:
    using OnInteract = PlayerInputListener;
    using OnTogglePause = PlayerInputListener;
    using OnScan = PlayerInputListener;

    virtual ~IPlayerInput() = default;

    virtual bool IsInteract() const = 0;
    virtual bool IsInteractDown() const = 0;
    virtual bool IsInteractUp() const = 0;

    /// In screen pixels from the bottom left.
    virtual std::optional<Vec2> GetCursorPosition() const = 0;
    virtual std::optional<Vec2> GetMoveAxis() const = 0;

    virtual void AddInteractListener(const OnInteract& onInteract, int priority) = 0;
    virtual void RemoveInteractListener(const OnInteract& onInteract) = 0;
    virtual void AddTogglePauseListener(const OnTogglePause& onTogglePause, int priority) = 0;
    virtual void RemoveTogglePauseListener(const OnTogglePause& onTogglePause) = 0;
    virtual void AddOnScanListener(const OnScan& onScan, int priority) = 0;
    virtual void RemoveOnScanListener(const OnScan& onScan) = 0;
};

class DefaultPlayerInput : public IPlayerInput {
public:
    bool IsInteract() const override { return false; }
    bool IsInteractDown() const override { return false; }
    bool IsInteractUp() const override { return false; }

    std::optional<Vec2> GetCursorPosition() const override { return std::nullopt; }
    std::optional<Vec2> GetMoveAxis() const override { return std::nullopt; }

    void AddInteractListener(const OnInteract&, int) override {}
    void RemoveInteractListener(const OnInteract&) override {}
    void AddTogglePauseListener(const OnTogglePause&, int) override {}
    void RemoveTogglePauseListener(const OnTogglePause&) override {}
    void AddOnScanListener(const OnScan&, int) override {}
    void RemoveOnScanListener(const OnScan&) override {}
};

using PlayerInputAlias = ForwardingAlias<IPlayerInput, DefaultPlayerInput>;

} // namespace Marovane
