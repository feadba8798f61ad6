#pragma once

#include "engine/base/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/core/injection/Inject.h"

#include <cstdint>
#include <vector>

namespace Marovane::World {

/// One button beside the cookie, which buys a level of what it improves.
struct UpgradeButton {
    std::string defaultName;
    std::int32_t level = 1;
    Handle<Label> titleText;
    Handle<Label> costText;
    Handle<Collider> collider;
    bool givesTickScore = false;  ///< Each tick adds the level.
    bool givesClickScore = false; ///< Each click adds level² / 2 + 1.
    bool givesTickSpeed = false;  ///< Divides the tick by the level, which must then be at least 1.

    std::int32_t cost = 0;
    Vec3 startScale{1.0f};

    static void Describe(TypeBuilder<UpgradeButton>& type);
};

/// A toy in the town: tapping the big cookie earns points, and points buy upgrades on the buttons beside it.
/// Nothing of it is saved. A purchase needs strictly more points than it costs, and leaves the score shown as
/// it was until the next tick or click.
class CookieClickerMiniGame final : public Component {
public:
    Curve clickAnimationCurve = Curve::Constant(1.0f); ///< The scale of a pressed thing over the press.
    Handle<Collider> cookieCollider;
    std::int32_t score = 0;
    Handle<Label> scoreText;
    std::vector<UpgradeButton> upgradeButtons;
    std::int32_t baseCost = 5;

    static void Describe(TypeBuilder<CookieClickerMiniGame>& type);

    /// 2 × `baseCost` × level², wrapping as stored integers do.
    std::int32_t CostOf(std::int32_t level) const;

    /// What tapping the thing that `hit` belongs to does.
    void Press(const Collider& hit);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowCost(UpgradeButton& button);
    void ShowScore();
    Routine Tick();
    Routine PressAnimation(float duration, Handle<GameObject> pressed, Vec3 startScale);

    Vec3 cookieColliderStartScale{1.0f};
    InjectReference<IPlayerInput> playerInput;
};

} // namespace Marovane::World
