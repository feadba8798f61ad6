#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/GameObject.h"
#include "framework/core/text/Stringable.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/contracts/interaction/InteractionCompanions.h"

namespace Marovane::Presentation {

/// Shows the name of the actor on its object, and flashes its body.
class ActorHoverName final : public Component, public IHoverNameFocus {
public:
    static void Describe(TypeBuilder<ActorHoverName>& type);

    /// The label never shows the hotkey.
    void ShowHoverName(bool showHotkey) override;
    void HideHoverName() override { shownLabel.reset(); }
    std::shared_ptr<IProximityHint> BeginProximityHint() override;

    /// Ends any other flash.
    void ClickHighlight() override;
    /// A slower flash, with the name and a sparkle.
    void Beep() override { StartCoroutine(RunBeep()); }

private:
    void OnDisable() override { HideHoverName(); }

    Stringable DisplayName() const;
    Routine RunClickHighlight();
    Routine RunBeep();
    GameObject& Sparkle(const Template& effect) const;

    float aboveOffset = 1.33f;
    Curve clickHighlightCurve{{{0.0f, 0.3f, 0.0f, 5.0f}, {0.25f, 1.0f}, {1.0f, 0.0f}}};

    std::shared_ptr<ITemporaryActorHoverName> shownLabel; ///< Dropping a label returns it.
};

} // namespace Marovane::Presentation
