#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "game/core/injection/Alias.h"

#include <memory>
#include <string_view>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Marovane {

/// A further name label, on loan until Dispose. It never shows the hotkey.
class ITemporaryActorHoverName {
public:
    virtual ~ITemporaryActorHoverName() = default;

    /// The effect and the curve with which a label flashes. Either may be null.
    virtual std::shared_ptr<const Template> GetParticle() const = 0;
    virtual const Curve* GetAnimCurve() const = 0;

    virtual void SetFocus(Transform* focus, bool isActive, std::string_view title, float aboveOffset) = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual void Dispose() = 0;
};

class NullTemporaryActorHoverName final : public ITemporaryActorHoverName {
public:
    std::shared_ptr<const Template> GetParticle() const override { return nullptr; }
    const Curve* GetAnimCurve() const override { return nullptr; }
    void SetFocus(Transform*, bool, std::string_view, float) override {}
    void SetTextColor(Color) override {}
    void Dispose() override {}
};

/// The name label above what the player is pointing at.
class IActorHoverName {
public:
    virtual ~IActorHoverName() = default;

    virtual void SetNewFocus(Transform* focus, bool isActive, std::string_view title, float aboveOffset,
                             bool showHotkey) = 0;

    /// Never null.
    virtual std::shared_ptr<ITemporaryActorHoverName> GetTemporary() = 0;
};

class DefaultActorHoverName : public IActorHoverName {
public:
    void SetNewFocus(Transform*, bool, std::string_view, float, bool) override {}
    std::shared_ptr<ITemporaryActorHoverName> GetTemporary() override { return temporary; }

private:
    std::shared_ptr<ITemporaryActorHoverName> temporary = std::make_shared<NullTemporaryActorHoverName>();
};

using ActorHoverNameAlias = ForwardingAlias<IActorHoverName, DefaultActorHoverName>;

} // namespace Marovane
