/*
 * Checks the economy of the clicker: what an upgrade costs, what clicks and ticks earn, and when
 * the labels follow the score. Spawn writes the buttons and the starting score into YAML, and the
 * tests hand Press the collider of a child found by name. They then read the score and level
 * fields and the label texts, which can disagree for a while after a purchase.
 */
#include "WorldStage.h"
#include "game/world/props/CookieClickerMiniGame.h"

namespace Marovane::World {
namespace {

class Clicker : public WorldStage {
protected:
    CookieClickerMiniGame& Spawn(const std::string& buttons, int score) {
        // Braces are doubled because fmt reads single ones as placeholders; the two real
        // placeholders take the score first and the buttons second, the reverse of the parameters.
        auto& game = SpawnYaml(fmt::format(R"(
components:
  - !CookieClickerMiniGame
    cookieCollider: Cookie:SphereCollider
    scoreText: Score:Label
    score: {}
    upgradeButtons: [{}]
children:
  - {{name: Cookie, components: [!SphereCollider {{}}]}}
  - {{name: First, position: [2, 0, 0], components: [!BoxCollider {{}}]}}
  - {{name: Second, position: [4, 0, 0], components: [!BoxCollider {{}}]}}
  - {{name: Score, rect: {{size: [200, 50]}}, components: [!Label {{}}]}}
  - {{name: Cost, rect: {{size: [200, 50]}}, components: [!Label {{}}]}}
)",
                                           score, buttons))
                         .RequireComponent<CookieClickerMiniGame>();
        return game;
    }

    static const Collider& ColliderOf(CookieClickerMiniGame& game, const char* name) {
        return *game.Owner().FindChild(name)->GetComponent<Collider>();
    }
    static std::string Shown(CookieClickerMiniGame& game, const char* name) {
        return game.Owner().FindChild(name)->RequireComponent<Label>().Text();
    }
};

TEST_F(Clicker, AButtonSellsItsLevelOnlyForMoreThanItCosts) {
    auto& game = Spawn("{level: 1, collider: First:BoxCollider, costText: Cost:Label}", 10);
    EXPECT_EQ(Shown(game, "Cost"), "10");
    EXPECT_EQ(Shown(game, "Score"), "10");

    game.Press(ColliderOf(game, "First"));
    EXPECT_EQ(game.score, 10) << "a score equal to the cost buys nothing";

    game.score = 11;
    game.Press(ColliderOf(game, "First"));
    EXPECT_EQ(game.score, 1);
    EXPECT_EQ(game.upgradeButtons[0].level, 2);
    EXPECT_EQ(Shown(game, "Cost"), "40");
    EXPECT_EQ(Shown(game, "Score"), "10") << "the score shown waits for the next tick or click";

    // The costs fit ten times the square of the level: 10 at level 1, 40 at level 2, 90 at level
    // 3.
    for (const auto& [level, cost] : {std::pair{0, 0}, {3, 90}})
        EXPECT_EQ(game.CostOf(level), cost);
}

TEST_F(Clicker, ClicksAndTicksEarnWhatTheButtonsGive) {
    auto& game = Spawn("{level: 1, givesClickScore: true}, {level: 3, givesClickScore: true}", 0);
    game.Press(ColliderOf(game, "Cookie"));
    // Integer division makes this 0 + 1 for level 1 and 4 + 1 for level 3.
    EXPECT_EQ(game.score, 6) << "(1 / 2 + 1) + (9 / 2 + 1)";
    EXPECT_EQ(Shown(game, "Score"), "6");
    game.Press(ColliderOf(game, "Second"));
    EXPECT_EQ(game.score, 6) << "a button with no collider of its own is not pressed";

    auto& ticking = Spawn("{level: 2, givesTickSpeed: true}, {level: 3, givesTickSpeed: true}, {level: 4, "
                          "givesTickScore: true}",
                          0);
    EXPECT_EQ(ticking.score, 4) << "the first tick is at once";
    StepSeconds(0.5);
    // Ten ticks in 0.5 s and the one at the start make 11 of 4 points each, 44 in all; the margin
    // of 8 allows two ticks either way.
    EXPECT_NEAR(ticking.score, 4 * 11, 8) << "a tick every 0.05 s";
    EXPECT_EQ(Spawn("", 0).score, 0) << "without buttons nothing is earned";
}

} // namespace
} // namespace Marovane::World
