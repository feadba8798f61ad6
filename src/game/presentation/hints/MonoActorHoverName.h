#pragma once

#include "engine/base/Curve.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Engine {
class Label;
class SpriteRenderer;
} // namespace Engine

namespace Marovane::Presentation {

/// One floating label, which stands above its focus and faces the view. Any of its parts may be missing.
struct HoverName {
    void SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                     bool showHotkey);
    void SetTextColor(Color color) const;
    void Update() const;

    Handle<Transform> transform;
    Handle<Label> title;
    Handle<SpriteRenderer> button;
    Handle<SpriteRenderer> gradient;

    Handle<Transform> targetTransform;
    float offset = 0.0f;
};

/// Owns the scene's name labels, and lends them out. A loan may outlive it.
class MonoActorHoverName final : public InjectBehaviour, public IActorHoverName {
public:
    static void Describe(TypeBuilder<MonoActorHoverName>& type);

    void SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                     bool showHotkey) override;
    std::shared_ptr<ITemporaryActorHoverName> GetTemporary() override;

private:
    class TemporaryActorHoverName;

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IActorHoverName>(this); }
    void OnCreate() override;
    void OnLateUpdate() override;

    HoverName CreateLabel() const;

    Handle<Label> title; ///< On a child, which is also copied for every label that is lent.
    Handle<SpriteRenderer> button;
    Handle<SpriteRenderer> gradient;
    Curve animCurve;
    Ref<Template> particle;

    HoverName baseHoverName;
    std::vector<HoverName> hoverNames;
    std::vector<std::size_t> pool; ///< Which of them are not on loan.
};

} // namespace Marovane::Presentation
