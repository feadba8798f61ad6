#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/view/ICameraController.h"

namespace Marovane::VenueFlow {

/// A move of the camera through the curtains, which hang 4 units behind this object.
class IntroSequence : public Component {
public:
    static void Describe(TypeBuilder<IntroSequence>& type);

    RoutineHandle Run(IVenueCurtains& curtains) { return StartCoroutine(Play(&curtains)); }

protected:
    virtual Routine Play(Handle<IVenueCurtains> curtains) = 0;

    /// Null, with an error in the log, when there is none.
    ICameraController* FindCamera() const;

    /// Puts the camera a share of the way to the target, and answers whether that is inside the curtains.
    bool MoveCamera(ICameraController& camera, const Placement& from, const Transform& target,
                    float share) const;

    Handle<Transform> cameraStartPoint;
    Handle<Transform> cameraEndPoint;
    float interpTime = 4.0f;

private:
    Handle<Transform> introCamera;
    Curve blend;
    Curve yOffset;
    Curve yRotOffset;
    Curve xRotOffset;
};

/// Glides from the start point to the end point, and hands over to the scene's own camera on the way.
class SaveGameIntroSequence : public IntroSequence {
protected:
    static constexpr float HandOverTime = 2.0f; ///< Seconds before the end.

    Routine Play(Handle<IVenueCurtains> curtains) override;

    /// In each frame of the move.
    virtual void OnProgress(float /*remainingSeconds*/) {}
};

/// The same move, during which the story begins.
class FirstIntroSequence final : public SaveGameIntroSequence {
public:
    static void Describe(TypeBuilder<FirstIntroSequence>& type);

    /// For a career taken up outside the hut that never saw this sequence, having been begun before the hut
    /// stood in the town: the hut counts as lifted, so that it floats up for the painter as in any other
    /// career. The painter is not stepped out of it, for they are already where they were left.
    void CountHutAsLifted() const;

private:
    void OnProgress(float remainingSeconds) override;

    Ref<QuestStateConfig> questStateToTrigger;
    Ref<CinematicEventDefinition> liftHouseEvent;
    Ref<QuestIdDefinition> questEntryToLiftHouse;
    Ref<QuestIdDefinition> questStateToTeleportActor;
    bool isHouseLifted = false;
};

/// Backs away from the end point, and closes the curtains once it has passed them.
class OutroSequence final : public IntroSequence {
private:
    Routine Play(Handle<IVenueCurtains> curtains) override;
};

} // namespace Marovane::VenueFlow
