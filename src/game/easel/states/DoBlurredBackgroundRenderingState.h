/*
 * Holds a picture of the viewport between entering and leaving, and blurs it a fixed number of
 * times with a pause before each pass.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "game/contracts/view/IMainViewportRenderer.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Easel {

/// Swaps the town for a picture of it, which then softens step by step.
class DoBlurredBackgroundRenderingState final : public IFSMState {
public:
    DoBlurredBackgroundRenderingState(int blurIterations, float blurCooldown, Ref<Shader> shader);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    void BlurOnce();

    int blurIterations;
    float blurCooldown;
    std::shared_ptr<Material> material;
    InjectReference<IMainViewportRenderer> mainViewportRenderer;

    // Null before Enter and after Exit, which keeps Update from blurring.
    std::shared_ptr<RenderTexture> picture;
    // Stays at blurIterations once the blur is done, until Enter sets it back to 0.
    int passesDone = 0;
    Stopwatch sinceLastPass;
};

} // namespace Marovane::Easel
