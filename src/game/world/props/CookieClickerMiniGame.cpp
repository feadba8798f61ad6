/*
 * Runs a clicker game on two inputs, presses and time. OnUpdate turns a click into a ray and hands
 * the collider it hits to Press, which buys an upgrade or scores a cookie click, while the endless
 * Tick routine adds points by itself. Both work on the same `score` and button levels. A button's
 * `cost` is derived from its level, so ShowCost has to follow a change of level.
 */
#include "game/world/props/CookieClickerMiniGame.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Marovane::World {
namespace {

constexpr float pressSeconds = 0.2f;
constexpr float baseTickSeconds = 0.3f;

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648. Callers calculate in 64 bits
// first, because overflow of a signed 32-bit sum is undefined.
std::int32_t Wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
    type.Field("defaultName", &UpgradeButton::defaultName);
    type.Field("level", &UpgradeButton::level);
    type.Field("titleText", &UpgradeButton::titleText);
    type.Field("costText", &UpgradeButton::costText);
    type.Field("collider", &UpgradeButton::collider);
    type.Field("givesTickScore", &UpgradeButton::givesTickScore);
    type.Field("givesClickScore", &UpgradeButton::givesClickScore);
    type.Field("givesTickSpeed", &UpgradeButton::givesTickSpeed);
}

void CookieClickerMiniGame::Describe(TypeBuilder<CookieClickerMiniGame>& type) {
    type.Field("clickAnimationCurve", &CookieClickerMiniGame::clickAnimationCurve);
    type.Field("cookieCollider", &CookieClickerMiniGame::cookieCollider);
    type.Field("score", &CookieClickerMiniGame::score);
    type.Field("scoreText", &CookieClickerMiniGame::scoreText);
    type.Field("upgradeButtons", &CookieClickerMiniGame::upgradeButtons);
    type.Field("baseCost", &CookieClickerMiniGame::baseCost);
}

std::int32_t CookieClickerMiniGame::CostOf(std::int32_t level) const {
    // Level 3 at a `baseCost` of 5 costs 2 × 5 × 9 = 90. Wrapping the square before it is
    // multiplied keeps a huge level from overflowing the 64-bit product.
    const std::int64_t square = static_cast<std::int64_t>(level) * level;
    return Wrapped(std::int64_t{2} * baseCost * Wrapped(square));
}

void CookieClickerMiniGame::OnCreate() {
    for (UpgradeButton& button : upgradeButtons) {
        ShowCost(button);
        if (button.titleText)
            button.titleText->SetText(button.defaultName);
        // The resting scale is read before any press, so that overlapping animations return to it
        // and not to a half-pressed size.
        if (button.collider)
            button.startScale = button.collider->GetTransform().LocalScale();
    }
    if (cookieCollider)
        cookieColliderStartScale = cookieCollider->GetTransform().LocalScale();
    StartCoroutine(Tick());
}

void CookieClickerMiniGame::ShowCost(UpgradeButton& button) {
    button.cost = CostOf(button.level);
    if (button.costText)
        button.costText->SetText(std::to_string(button.cost));
}

void CookieClickerMiniGame::ShowScore() {
    if (scoreText)
        scoreText->SetText(std::to_string(score));
}

void CookieClickerMiniGame::OnUpdate() {
    if (!playerInput->IsInteractDown())
        return;

    const Camera* camera = Camera::Main();
    const std::optional<Vec2> cursor = playerInput->GetCursorPosition();
    if (!camera || !cursor)
        return;

    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(*cursor)); hit && hit->collider)
        Press(*hit->collider);
}

void CookieClickerMiniGame::Press(const Collider& hit) {
    for (UpgradeButton& button : upgradeButtons) {
        // At level 1 and a `baseCost` of 5 the cost is 10, so 11 points are needed and 1 is left.
        if (button.collider.Get() != &hit || score <= button.cost)
            continue;

        score = Wrapped(std::int64_t{score} - button.cost);
        button.level = Wrapped(std::int64_t{button.level} + 1);
        ShowCost(button);
        StartCoroutine(PressAnimation(pressSeconds, &button.collider->Owner(), button.startScale));
    }

    if (cookieCollider.Get() == &hit) {
        std::int64_t points = 0;
        for (const UpgradeButton& button : upgradeButtons) {
            if (button.givesClickScore)
                points += static_cast<std::int64_t>(button.level) * button.level / 2 + 1;
        }
        score = Wrapped(score + points);
        ShowScore();
        StartCoroutine(PressAnimation(pressSeconds, &cookieCollider->Owner(), cookieColliderStartScale));
    }
}

Routine CookieClickerMiniGame::Tick() {
    for (;;) {
        float interval = baseTickSeconds;
        for (const UpgradeButton& button : upgradeButtons) {
            if (button.givesTickScore)
                score = Wrapped(std::int64_t{score} + button.level);
            // Speed buttons multiply: levels 2 and 3 cut 0.3 seconds to 0.05. A level bought
            // during the wait counts from the next pass.
            if (button.givesTickSpeed)
                interval /= static_cast<float>(button.level);
        }
        ShowScore();
        co_await WaitRealSeconds{interval};
    }
}

Routine CookieClickerMiniGame::PressAnimation(float duration, Handle<GameObject> pressed, Vec3 startScale) {
    for (float t = 0.0f; t < duration; t += Time::Delta()) {
        // The object may be gone after a frame's wait, so the handle is tested each time round.
        if (!pressed)
            co_return;
        pressed->GetTransform().SetLocalScale(startScale * clickAnimationCurve.Evaluate(t / duration));
        co_await NextFrame{};
    }
    // The loop ends without evaluating the curve at 1, so the resting scale is put back here.
    if (pressed)
        pressed->GetTransform().SetLocalScale(startScale);
}

} // namespace Marovane::World
