#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/contracts/actors/IActor.h"
#include "game/presentation/steps/Surfaces.h"

namespace Marovane::Presentation {

class IKFootPlacement;

/// Sits beside an animator and turns the events of its clips into notifications that say where, on what
/// ground and how fast.
class CharacterAnimationEventBroadcaster final : public Component {
public:
    using FootstepEvent = Event<Vec3, const ISurfaceMaterialDefinition&, float>;

    FootstepEvent onFootstep;
    FootstepEvent onSlopeFootstep;
    Event<Vec3, const ISurfaceMaterialDefinition&> onStomp;
    Event<Vec3, float> onSqueak;
    Event<Vec3> onWoodTick;
    Event<Vec3> onSmallSqueak;
    Event<Vec3> onSwoosh;
    Event<Vec3> onClap;
    Event<Vec3> onSit;

    static void Describe(TypeBuilder<CharacterAnimationEventBroadcaster>& type);

private:
    enum class Foot { Either, Left, Right };

    void OnCreate() override;
    void OnStart() override;

    template<Foot foot>
    void OnFootstep(AnimationEvent event);
    template<Foot foot>
    void OnSlopeFootstep(AnimationEvent event);
    void OnStomp();
    void OnSqueak(AnimationEvent event);
    void OnWoodTick(AnimationEvent event);
    void OnSmallSqueak(AnimationEvent event);
    void OnSwoosh() { onSwoosh.Raise(PositionOf(Foot::Either)); }
    void OnClap() { onClap.Raise(PositionOf(Foot::Either)); }
    void OnSit() { onSit.Raise(PositionOf(Foot::Either)); }

    void Step(const FootstepEvent& step, Foot foot);
    Vec3 PositionOf(Foot foot) const;
    float Speed() const;

    float animWeightThreshold = 0.1f; ///< A clip that shows less than this is not heard.
    Ref<SurfaceCheckerGenerator> surfaceCheckerGenerator;

    std::unique_ptr<ISurfaceChecker> surfaceChecker;
    Handle<IActor> actor;
    Handle<IKFootPlacement> ikFeet;
};

} // namespace Marovane::Presentation
