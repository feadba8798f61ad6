/*
 * Runs particle effects through simulated time and checks their particle counts, when a one-shot
 * destroys itself, and what each way of stopping leaves.
 */
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/os/Application.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

using Particles = GraphicsTest;

TEST_F(Particles, AOneShotPlaysItsChildrenAndIsDestroyedAfterTheLastParticle) {
    const Handle<GameObject> effect = &SpawnYaml(R"(
components:
  - !ParticleSystem {playsOnEnable: false, destroysWhenDone: true, duration: 0.1, lifetime: 0.2, bursts: [{count: 3}]}
children:
  - components:
      - !ParticleSystem {playsOnEnable: false, duration: 0.1, lifetime: 1, bursts: [{count: 2}]})");
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // Nothing has played yet, so having no particles must not count as being done.
    Step(5);
    ASSERT_TRUE(effect) << "destroyed before it played";

    systems[0]->bursts[0] = {0, 16};
    systems[0]->Play();
    Step();
    EXPECT_EQ(systems[0]->ParticleCount(), 16);
    EXPECT_EQ(systems[1]->ParticleCount(), 2);

    // The root's particles live 0.2 s but the child's 1 s, so the effect must outlast 0.8 s and be
    // gone by 1.1 s.
    StepSeconds(0.8);
    EXPECT_TRUE(effect);
    StepSeconds(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, ALoopKeepsItsRateInLongFramesAndStopsBothWays) {
    auto& system = SpawnYaml(R"(components:
      - !ParticleSystem {isLooping: true, duration: 0.1, rate: 100, lifetime: 5, bursts: [{time: 0.02, count: 10}]})")
                       .RequireComponent<ParticleSystem>();

    // One second in frames longer than the 0.1 s loop: 100 from the rate plus ten bursts of 10
    // make 200, none older than 5 s.
    for (int frame = 0; frame < 4; ++frame)
        Application::RunFrame(0.25);
    EXPECT_NEAR(system.ParticleCount(), 200, 1);

    // A plain stop ends emission only; particles already out live on.
    system.Stop();
    Step(30);
    EXPECT_NEAR(system.ParticleCount(), 200, 1);

    system.Stop(ParticleStop::Clear);
    EXPECT_FALSE(system.IsAlive());
}

} // namespace
} // namespace Engine
