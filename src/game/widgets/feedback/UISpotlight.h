#pragma once

#include "engine/graphics/Light.h"
#include "engine/ui/RectTransform.h"
#include "game/contracts/ui/IUISpotlight.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/widgets/feedback/MotionFeedback.h"

namespace Marovane::UI {

/// Asks for the spotlight while its control is in the state of the fixed id: selected by the keys or a gamepad
/// (data/ui/States.yaml), as a player who points needs no light to find the control.
class UISpotlightFocus final : public UIStateListener {
public:
    Handle<RectTransform> target; ///< What to light in place of itself.
    float spotlightSize = 8.0f;   ///< The inner cone, in degrees.
    float intensity = 0.0f;       ///< 0 for the light's own.

    static void Describe(TypeBuilder<UISpotlightFocus>& type);

private:
    void OnStateChanged(bool isActive) override { spotlight->UpdateSpotlightList(*this, isActive); }
    bool HearsPresentState() const override { return true; }
    std::uint32_t DefaultState() const override { return UIStateDefinition::fixedId; }
    void OnDisable() override;

    InjectReference<IUISpotlight> spotlight;
};

/// Turns a light on the control that asked last, and fades it out when none is asking.
class MonoUISpotlight final : public InjectBehaviour, public IUISpotlight {
public:
    void UpdateSpotlightList(Component& newFocus, bool add) override;
    void ClearList() override;

    /// These two go past the list. An intensity of 0 stands for the light's own.
    void SetNewFocus(RectTransform& target, float size, float intensity);
    void DeactivateLight();

    const Light& GetLight() const { return *light; }

    static void Describe(TypeBuilder<MonoUISpotlight>& type);

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IUISpotlight>(this); }
    void OnCreate() override { startIntensity = std::exchange(light->intensity, 0.0f); }
    void OnLateUpdate() override;

    /// False when there is nothing to turn to.
    bool TurnToTarget();

    Handle<Light> light;
    float fadeTime = 0.0f;
    float moveSpeed = 0.0f;
    float outerAngleRatio = 1.2f;

    std::vector<Handle<UISpotlightFocus>> focuses; ///< The newest first.
    Handle<RectTransform> targetTrans;
    FeedbackTimer fade;
    bool lightActive = false;
    float spotAngle = 0.0f;
    float startIntensity = 0.0f;
    float targetIntensity = 0.0f;
};

/// A mesh that follows the cone and the brightness of the spotlight above it. It starts switched off.
class FakeUISpotlight final : public Component {
public:
    static void Describe(TypeBuilder<FakeUISpotlight>& type);

private:
    void OnStart() override { Owner().SetActive(false); }
    void OnFixedUpdate() override;

    float referenceForScale = 1.0f;
    float referenceForIntensity = 1.0f;
};

} // namespace Marovane::UI
