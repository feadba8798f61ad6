#pragma once

#include "engine/base/Curve.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/injection/Inject.h"
#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {

/// A house that floats up when an actor comes near and sinks back when it leaves, wobbling more the higher it
/// is, humming while it moves, and landing with a thud and a springy bounce. A cinematic event may send it up.
///
/// A change in the middle of a movement starts the next from where the house is, at the same speed. A house
/// that nothing has raised lands, sounds and bounces on its first frame.
class GenericRegionLiftHouse : public GenericRegionTrigger, public ICinematicEventReceiver {
public:
    bool liftOnEnter = true; ///< Leaving sets the opposite.
    Ref<CinematicEventDefinition> liftCinematicEvent;
    Curve upCurve;     ///< Progress over the share of the rise.
    Curve downCurve;   ///< Progress over the share of the fall.
    Curve bounceCurve; ///< Height over the share of the landing bounce.
    bool skipFirstEnter = false;
    float liftheight = 1.0f; ///< In metres above the ground.
    float liftTime = 1.0f;   ///< Seconds of a whole rise or fall.
    float bounceTime = 2.0f;
    float bounceAplitude = 1.0f;
    float rotationFreq = 1.0f;
    float rotationAmplitude = 1.0f; ///< Degrees about each axis, at the top.
    Handle<Transform> audioParent;  ///< The house itself when unset.
    Ref<PlayableAudio> upLoop;
    Ref<PlayableAudio> downLoop;
    Ref<PlayableAudio> open;  ///< As it leaves the ground.
    Ref<PlayableAudio> close; ///< As it lands.

    static void Describe(TypeBuilder<GenericRegionLiftHouse>& type);

    void SetLiftState(bool state);
    WaitablePtr<> OnEventStart() override;

    bool IsLifting() const { return lift; }

protected:
    void EnterRegionBehaviour(IActor&) override { OnEnter(); }
    void ExitRegionBehaviour(IActor&) override { SetLiftState(!liftOnEnter); }

    /// Also for a variant that opens the house with nobody entering.
    virtual void OnEnter();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    const Transform& SoundParent() const { return audioParent ? *audioParent : GetTransform(); }
    void Wobble();
    void StartRiseSound();
    void StartLowerSound();
    void Land();
    Routine Bounce();
    void PlayOnce(const Ref<PlayableAudio>& audio) const;

    InjectReference<ICinematicEventBroadcaster> cinematics;
    std::unique_ptr<IAudioInstance> upLoopInstance;
    std::unique_ptr<IAudioInstance> downLoopInstance;

    bool lift = false;
    float timer = 0.0f;
    float speedModifier = 0.0f;
    Vec3 currentPos{0.0f};
    Vec3 startPos{0.0f};
    Quat startRot = noRotation;
    Vec3 startRotV{0.0f};
    Vec3 targetPos{0.0f};
    float bounceTimer = 0.0f;
    bool landed = false;
    bool bouncing = false;
    bool movingUp = false;
    bool atTop = false;
};

/// Rises only for a quest that has reached a state, or gone past it.
class SpecialLiftHouseIntro final : public GenericRegionLiftHouse {
public:
    Ref<QuestIdDefinition> questCriteria;
    Ref<QuestStateConfig> questStateCritera;

    static void Describe(TypeBuilder<SpecialLiftHouseIntro>& type);

private:
    void OnEnter() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Rises when the quest comes to its state while someone it lifts for already stands near.
    void OnQuestChanged(QuestId quest, QuestState state);

    InjectReference<IQuestTracker> quests;
    InjectReference<IQuestChangeBroadcaster> questChanges;
};

/// Rises only while a quest is in one state, and rises at once when the quest comes to it, for whoever
/// already stands near.
class StudioSpecialRegionLiftHouse final : public GenericRegionLiftHouse {
public:
    Ref<QuestIdDefinition> questEntryToUnlock;
    Ref<QuestStateConfig> questStateToUnlock;

    static void Describe(TypeBuilder<StudioSpecialRegionLiftHouse>& type);

private:
    void OnEnter() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestChanged(QuestId quest, QuestState state);

    InjectReference<IQuestTracker> quests;
    InjectReference<IQuestChangeBroadcaster> questChanges;
};

/// Slides its object by `targetPosOffset` while an actor is inside, and back after, at a steady speed.
class GenericRegionLiftHouseCode final : public GenericRegionTrigger {
public:
    float speed = 1.0f; ///< Metres a second.
    Vec3 targetPosOffset{0.0f};

    static void Describe(TypeBuilder<GenericRegionLiftHouseCode>& type);

private:
    void EnterRegionBehaviour(IActor&) override { lift = true; }
    void ExitRegionBehaviour(IActor&) override { lift = false; }
    void OnStart() override;
    void OnUpdate() override;

    bool lift = false;
    Vec3 startPos{0.0f};
    Vec3 housePos{0.0f};
};

} // namespace Marovane::World
