/*
 * Takes a picture of the main viewport on entry and blurs it in place, one pass at a time, until
 * the set number of passes is done. Update paces the passes, and BlurOnce runs one on the result
 * of the one before.
 */
#include "game/easel/states/DoBlurredBackgroundRenderingState.h"

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "game/easel/rendering/RenderBlurredBackground.h"

namespace Marovane::Easel {

namespace {

constexpr int BlurPass = 1;

} // namespace

DoBlurredBackgroundRenderingState::DoBlurredBackgroundRenderingState(int blurIterations, float blurCooldown,
                                                                     Ref<Shader> shader)
    : blurIterations(blurIterations),
      blurCooldown(blurCooldown),
      material(std::make_shared<Material>(std::move(shader))) {}

void DoBlurredBackgroundRenderingState::Enter() {
    picture = mainViewportRenderer->BeginUIMode();
    RenderBlurredBackground::Begin(picture);
    passesDone = 0;
    sinceLastPass = Stopwatch::Create();
}

void DoBlurredBackgroundRenderingState::Update(float) {
    // At most one pass per Update, and the first waits out the cooldown too: with 3 iterations and
    // a cooldown of 0.1, a frame of 0.5 still brings one pass.
    if (!picture || passesDone >= blurIterations || sinceLastPass.Elapsed() <= blurCooldown)
        return;

    sinceLastPass.Reset();
    // Counted before the blur, so _Step runs from 1 to blurIterations.
    ++passesDone;
    BlurOnce();
    if (passesDone == blurIterations)
        RenderBlurredBackground::Settle();
}

void DoBlurredBackgroundRenderingState::Exit() {
    mainViewportRenderer->EndMode();
    picture = nullptr;
    // The town is drawn again, and the next sitting takes a picture of its own.
    RenderBlurredBackground::Clear();
}

void DoBlurredBackgroundRenderingState::BlurOnce() {
    const PropertyId blurred("_TmpRTex");
    material->SetFloat("_Step", static_cast<float>(passesDone));

    CommandBuffer commands("Blurred background");
    commands.GetTemporary(blurred, picture->Description());
    // The pass reads the picture, so it writes to a temporary of the same description, which is
    // then copied back.
    commands.Blit(picture, blurred, material, BlurPass);
    commands.CopyTexture(blurred, picture);
    commands.ReleaseTemporary(blurred);
    Graphics::Execute(commands);
}

} // namespace Marovane::Easel
