#pragma once

#include "engine/base/Color.h"
#include "game/contracts/interaction/IActorSpotlight.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Engine {
class Light;
} // namespace Engine

namespace Marovane::Presentation {

/// The scene's one spot light, which glides to whatever the player points at. It stands on the light's object.
class MonoActorSpotlight final : public InjectBehaviour, public IActorSpotlight {
public:
    static void Describe(TypeBuilder<MonoActorSpotlight>& type);

    void SetNewFocus(Transform* focus, bool shines, Vec3 shift) override;
    void SpecialEffect() override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IActorSpotlight>(this); }
    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsAtIntroIsland() const;
    float RestingIntensity() const { return IsAtIntroIsland() ? nightBaseIntensity : baseIntensity; }
    void FadeSpotLight();
    Vec3 GoalFor(Vec3 focus) const;

    Handle<Light> light;
    float maxRange = 0.0f;  ///< From further than this it jumps.
    float moveSpeed = 0.0f; ///< The share of the way that it covers, a second.
    float fadeTime = 0.0f;
    Vec3 offset{0.0f};
    float spotlightSmooth = 0.0f; ///< How far it follows the view sideways.

    // The pulse.
    Color color = Color::white;
    float duration = 0.0f;
    float intensity = 600.0f;
    float spotLightAngle = 10.0f;

    // Until this quest reaches this state the light has other intensities. Without one it never has.
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> questState;
    float nightIntensity = 100.0f;
    float nightBaseIntensity = 20.0f;

    float baseIntensity = 0.0f;
    Color baseColor;
    float baseAngle = 0.0f;

    Handle<Transform> targetTransform;
    bool isActive = false;
    Vec3 positionOffset{0.0f};
};

class ActorSpotlightFocus final : public Component, public ISpotlightFocus {
public:
    static void Describe(TypeBuilder<ActorSpotlightFocus>& type);

    bool IsFocusedOn() const override { return isFocusedOn; }
    void ShowSpotlight() override { SetFocused(true); }
    /// Takes the light from any other focus too.
    void HideSpotLight() override { SetFocused(false); }
    void SpecialEffect() override;

private:
    void SetFocused(bool value);

    Vec3 posOffset{0.0f};
    bool isFocusedOn = false;
};

} // namespace Marovane::Presentation
