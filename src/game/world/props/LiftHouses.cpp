/*
 * Moves houses between a resting place and a raised one as actors come and go, a cinematic starts
 * or a quest changes. For the main house SetLiftState only records where a movement begins and how
 * much is left; OnUpdate plays it out frame by frame, with flags that keep each sound to one start
 * per movement. A landing hands the position to the Bounce coroutine until it ends or a rise cuts
 * it off. The two quest variants decide when an enter counts, and the last class slides without
 * curves or sounds. OnStart must have stored the resting place first.
 */
#include "game/world/props/LiftHouses.h"

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"

namespace Marovane::World {
namespace {

/// Where the three axes of the wobble read the noise.
constexpr float wobbleRows[] = {0.0f, 5.0f, 10.0f};

} // namespace

void GenericRegionLiftHouse::Describe(TypeBuilder<GenericRegionLiftHouse>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("liftOnEnter", &GenericRegionLiftHouse::liftOnEnter);
    type.Field("liftCinematicEvent", &GenericRegionLiftHouse::liftCinematicEvent);
    type.Field("upCurve", &GenericRegionLiftHouse::upCurve);
    type.Field("downCurve", &GenericRegionLiftHouse::downCurve);
    type.Field("bounceCurve", &GenericRegionLiftHouse::bounceCurve);
    type.Field("skipFirstEnter", &GenericRegionLiftHouse::skipFirstEnter);
    // The speed and the wobble are shares of the height, so a house must lift.
    type.Field("liftheight", &GenericRegionLiftHouse::liftheight).Range(0.01f, 100.0f);
    type.Field("liftTime", &GenericRegionLiftHouse::liftTime).Range(0.01f, 100.0f);
    // Zero is allowed: Bounce then skips its loop and never divides by it.
    type.Field("bounceTime", &GenericRegionLiftHouse::bounceTime).Range(0.0f, 100.0f);
    type.Field("bounceAplitude", &GenericRegionLiftHouse::bounceAplitude);
    type.Field("rotationFreq", &GenericRegionLiftHouse::rotationFreq);
    type.Field("rotationAmplitude", &GenericRegionLiftHouse::rotationAmplitude);
    type.Field("audioParent", &GenericRegionLiftHouse::audioParent);
    type.Field("upLoop", &GenericRegionLiftHouse::upLoop);
    type.Field("downLoop", &GenericRegionLiftHouse::downLoop);
    type.Field("open", &GenericRegionLiftHouse::open);
    type.Field("close", &GenericRegionLiftHouse::close);
}

void GenericRegionLiftHouse::OnEnable() {
    if (liftCinematicEvent)
        cinematics->AddReceiver(liftCinematicEvent->Id(), *this);
    GenericRegionTrigger::OnEnable();
}

void GenericRegionLiftHouse::OnDisable() {
    if (liftCinematicEvent)
        cinematics->RemoveReceiver(liftCinematicEvent->Id(), *this);
    GenericRegionTrigger::OnDisable();
}

// The start rotation is kept twice: as angles, to which Wobble adds its offsets, and as a
// quaternion, from which it blends.
void GenericRegionLiftHouse::OnStart() {
    startRotV = GetTransform().LocalEulerAngles();
    startRot = GetTransform().LocalRotation();
    startPos = GetTransform().Position();
    targetPos = startPos;

    if (downLoop) {
        downLoopInstance = downLoop->SpawnInstance();
        downLoopInstance->AttachTo(SoundParent());
    }
    if (upLoop) {
        upLoopInstance = upLoop->SpawnInstance();
        upLoopInstance->AttachTo(SoundParent());
    }
}

void GenericRegionLiftHouse::OnDestroy() {
    for (std::unique_ptr<IAudioInstance>* loop : {&upLoopInstance, &downLoopInstance}) {
        if (*loop) {
            (*loop)->Stop(false);
            (*loop)->Release();
            loop->reset();
        }
    }
}

void GenericRegionLiftHouse::OnEnter() {
    if (std::exchange(skipFirstEnter, false))
        return;
    SetLiftState(liftOnEnter);
}

WaitablePtr<> GenericRegionLiftHouse::OnEventStart() {
    SetLiftState(true);
    return Waitable<>::Done();
}

// Scales time by the share of the height still to cover, so that a short way takes less of it.
// With a liftheight of 4 and a liftTime of 2, a house sent up from a height of 1 has 3 to go:
// speedModifier is 0.75, the timer runs at 1 / 0.75 of real time, and the rise takes 1.5 seconds.
void GenericRegionLiftHouse::SetLiftState(bool state) {
    currentPos = GetTransform().Position();
    lift = state;
    timer = 0.0f;
    const Vec3 target = state ? startPos + Axis::up * liftheight : startPos;
    speedModifier = glm::distance(currentPos, target) / liftheight;
}

void GenericRegionLiftHouse::OnUpdate() {
    Wobble();

    // A house that stands at its target has nothing left to cover: the movement is over at once. This also
    // keeps a paused frame, whose time is 0, from dividing 0 by 0.
    if (speedModifier == 0.0f)
        timer = std::max(timer, liftTime);
    else
        timer += Time::Delta() / speedModifier;

    const Vec3 top = startPos + Axis::up * liftheight;
    if (lift) {
        if (!std::exchange(movingUp, true))
            StartRiseSound();

        // Ends a bounce still running. A stopped coroutine never reaches the line that clears
        // bouncing, and with the flag left up the position below would not be set.
        StopAllCoroutines();
        bouncing = false;

        if (timer < liftTime) {
            // Only a house that had landed plays open; one turned back in mid-fall does not, as
            // landed is still false.
            if (std::exchange(landed, false))
                PlayOnce(open);
            // The clamp keeps a curve that swings past 0 or 1 from carrying the house beyond
            // either end.
            targetPos =
                currentPos + (top - currentPos) * std::clamp(upCurve.Evaluate(timer / liftTime), 0.0f, 1.0f);
        } else if (!std::exchange(atTop, true)) {
            if (upLoopInstance && upLoopInstance->IsPlaying())
                upLoopInstance->Stop(false);
        }
    } else {
        if (std::exchange(movingUp, false)) {
            StartLowerSound();
            atTop = false;
        }

        if (timer < liftTime) {
            targetPos = currentPos + (startPos - currentPos) *
                                         std::clamp(downCurve.Evaluate(timer / liftTime), 0.0f, 1.0f);
        } else {
            targetPos = startPos;
            if (!std::exchange(landed, true))
                Land();
        }
    }

    // During a bounce the coroutine owns the position; writing targetPos here would pin the house
    // to the ground.
    if (!bouncing)
        GetTransform().SetPosition(targetPos);
}

void GenericRegionLiftHouse::Wobble() {
    const float t = Time::Now() * rotationFreq;
    Vec3 rotationOffset = startRotV;
    for (int axis = 0; axis < 3; ++axis)
        rotationOffset[axis] += rotationAmplitude * (2.0f * PerlinNoise(t, wobbleRows[axis]) - 1.0f);

    const float height = glm::distance(GetTransform().Position(), startPos) / liftheight;
    GetTransform().SetLocalRotation(
        Slerp(startRot, FromEuler(rotationOffset), std::clamp(height, 0.0f, 1.0f)));
}

void GenericRegionLiftHouse::StartRiseSound() {
    if (upLoopInstance && !upLoopInstance->IsPlaying()) {
        Log::Info("Start Lift {}", "True");
        upLoopInstance->Play();
    }
    if (downLoopInstance && downLoopInstance->IsPlaying())
        downLoopInstance->Stop(false);
}

void GenericRegionLiftHouse::StartLowerSound() {
    if (upLoopInstance && upLoopInstance->IsPlaying())
        upLoopInstance->Stop(false);
    if (downLoopInstance && !downLoopInstance->IsPlaying()) {
        Log::Info("Start Lowering {}", "True");
        downLoopInstance->Play();
    }
}

void GenericRegionLiftHouse::Land() {
    PlayOnce(close);
    if (downLoopInstance && downLoopInstance->IsPlaying())
        downLoopInstance->Stop(false);
    // A bounce cut short by a rise leaves the timer partway, so each landing starts it from zero.
    bounceTimer = 0.0f;
    StartCoroutine(Bounce());
}

// The last pass may read the curve a little past 1, hence the final step to startPos. With a
// bounceAplitude of 0.5, a curve value of 0.4 puts the house 0.2 above the ground.
Routine GenericRegionLiftHouse::Bounce() {
    bouncing = true;
    while (bounceTimer < bounceTime) {
        bounceTimer += Time::Delta();
        GetTransform().SetPosition(startPos + Axis::up * bounceCurve.Evaluate(bounceTimer / bounceTime) *
                                                  bounceAplitude);
        co_await EndOfFrame{};
    }
    GetTransform().SetPosition(startPos);
    bouncing = false;
}

void GenericRegionLiftHouse::PlayOnce(const Ref<PlayableAudio>& audio) const {
    if (audio)
        audio->PlayOneShotAttached(SoundParent());
}

void SpecialLiftHouseIntro::Describe(TypeBuilder<SpecialLiftHouseIntro>& type) {
    type.Base<GenericRegionLiftHouse>();
    type.Field("questCriteria", &SpecialLiftHouseIntro::questCriteria).Required();
    type.Field("questStateCritera", &SpecialLiftHouseIntro::questStateCritera).Required();
}

// Only entering asks about the quest. Leaving still goes straight to SetLiftState, and an enter
// turned away here does not use up skipFirstEnter.
void SpecialLiftHouseIntro::OnEnter() {
    if (quests->HasQuestStateBeenAchieved(questCriteria->Id(), questStateCritera->State()))
        GenericRegionLiftHouse::OnEnter();
}

void SpecialLiftHouseIntro::OnEnable() {
    GenericRegionLiftHouse::OnEnable();
    questChanges->onQuestStateChanged.Add(this, &SpecialLiftHouseIntro::OnQuestChanged);
}

void SpecialLiftHouseIntro::OnDisable() {
    questChanges->onQuestStateChanged.Remove(this, &SpecialLiftHouseIntro::OnQuestChanged);
    GenericRegionLiftHouse::OnDisable();
}

void SpecialLiftHouseIntro::OnQuestChanged(QuestId quest, QuestState) {
    // The first view of the town lifts the house itself as it moves the quest on.
    if (quest != questCriteria->Id() || isBlacklist || IsLifting() ||
        !quests->HasQuestStateBeenAchieved(questCriteria->Id(), questStateCritera->State()))
        return;

    const auto regions = Inject::Get<IActorRegionChangeBroadcaster>();
    for (const ActorId actor : GetActors())
        for (const RegionId region : GetRegions())
            if (regions->IsActorInRegion(actor, region)) {
                // Calls the base directly, as the quest is checked above, and returns at the first
                // match: with skipFirstEnter set, a second call would move the house after all.
                GenericRegionLiftHouse::OnEnter();
                return;
            }
}

void StudioSpecialRegionLiftHouse::Describe(TypeBuilder<StudioSpecialRegionLiftHouse>& type) {
    type.Base<GenericRegionLiftHouse>();
    type.Field("questEntryToUnlock", &StudioSpecialRegionLiftHouse::questEntryToUnlock).Required();
    type.Field("questStateToUnlock", &StudioSpecialRegionLiftHouse::questStateToUnlock).Required();
}

// Needs the very state: a quest that has gone past it no longer counts, unlike in
// SpecialLiftHouseIntro.
void StudioSpecialRegionLiftHouse::OnEnter() {
    if (quests->GetQuestState(questEntryToUnlock->Id()) == questStateToUnlock->State())
        GenericRegionLiftHouse::OnEnter();
}

void StudioSpecialRegionLiftHouse::OnEnable() {
    GenericRegionLiftHouse::OnEnable();
    questChanges->onQuestStateChanged.Add(this, &StudioSpecialRegionLiftHouse::OnQuestChanged);
}

void StudioSpecialRegionLiftHouse::OnDisable() {
    questChanges->onQuestStateChanged.Remove(this, &StudioSpecialRegionLiftHouse::OnQuestChanged);
    GenericRegionLiftHouse::OnDisable();
}

// OnEnter asks the tracker again, so the tracker must hold the new state before the change is
// announced.
void StudioSpecialRegionLiftHouse::OnQuestChanged(QuestId quest, QuestState state) {
    if (quest == questEntryToUnlock->Id() && state == questStateToUnlock->State())
        OnEnter();
}

void GenericRegionLiftHouseCode::Describe(TypeBuilder<GenericRegionLiftHouseCode>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("speed", &GenericRegionLiftHouseCode::speed);
    type.Field("targetPosOffset", &GenericRegionLiftHouseCode::targetPosOffset);
}

void GenericRegionLiftHouseCode::OnStart() {
    startPos = GetTransform().Position();
    housePos = startPos;
}

// Steps on from the last place, so a change midway turns it round without a jump. At a speed of 2,
// a frame of 0.1 seconds moves it at most 0.2.
void GenericRegionLiftHouseCode::OnUpdate() {
    const Vec3 target = lift ? startPos + targetPosOffset : startPos;
    housePos = MoveTowards(housePos, target, speed * Time::Delta());
    GetTransform().SetPosition(housePos);
}

} // namespace Marovane::World
