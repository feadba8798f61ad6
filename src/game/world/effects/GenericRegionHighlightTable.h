#pragma once

#include "engine/graphics/Renderer.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/Inject.h"
#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {

/// Makes a piece of furniture pulse with light while the player is near, until a quest says that it has been
/// found. The glow gives way while the spotlight is on it.
class GenericRegionHighlightTable final : public GenericRegionTrigger {
public:
    /// Puts the glow out at once.
    void StopBlink();

    static void Describe(TypeBuilder<GenericRegionHighlightTable>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterRegionBehaviour(IActor&) override { SetPulsing(true); }
    void ExitRegionBehaviour(IActor&) override { SetPulsing(false); }
    void SetPulsing(bool isOn);
    void Show(float newIntensity);

    std::vector<Handle<Renderer>> renderers; ///< These get "_AnimatedIntensity".
    Handle<Renderer> shadowRenderer;         ///< This one's opacity follows.
    Curve ac;                                ///< One pulse, from 0 to 1.
    float curveSpeed = 1.0f;                 ///< Pulses a second.
    float interpSpeed = 1.0f;                ///< Of the fading away, a second.
    Ref<QuestIdDefinition> questEntry;
    Ref<QuestStateConfig> highlightDisableState;
    Handle<ISpotlightFocus> spotlightFocus;

    InjectReference<IQuestTracker> quests;
    float startShadowIntensity = 1.0f;
    float pulseStart = 0.0f;
    float intensity = 0.0f;
    bool highlightActive = false;
    bool wasFocusedOn = false;
    bool hasClicked = false;
};

} // namespace Marovane::World
