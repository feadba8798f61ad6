/*
 * Plays one-shot sounds for clicks and state changes, and steers a running sound by the movement
 * of a slider or scroll bar. State changes set two flags, one from the listened state and one from
 * the list of relevant states. Each update combines them with whether the control can move at all,
 * starts or stops the movement sound accordingly, and feeds it speed and position while it runs.
 */
#include "game/widgets/feedback/UISound.h"

#include "engine/base/Time.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/audio/IAudioInstance.h"

namespace Marovane::UI {

void UISound::OnStateChanged(bool isActive) {
    // A change without a sound leaves the flag as it was: with only an active sound given, it
    // stays true after the first activation.
    if (const Ref<PlayableAudio>& sound = isActive ? stateActiveSound : stateInactiveSound) {
        soundActive = isActive;
        Play(sound);
    }
}

void UISound::Play(const Ref<PlayableAudio>& sound) const {
    if (sound)
        sound->PlayOneShotAttached(GetTransform());
}

void UISound::Describe(TypeBuilder<UISound>& type) {
    type.Base<UIStateListener>();
    type.Field("stateActiveSound", &UISound::stateActiveSound);
    type.Field("stateInactiveSound", &UISound::stateInactiveSound);
    type.Field("clickSound", &UISound::clickSound).Shorthand();
}

void UISoundSlider::OnCreate() {
    // Without a track no sound is spawned. The update then returns early and `isSounding` stays
    // false, so the code that requires a track or uses `moveSound` is not reached.
    if (!Owner().GetComponent<TrackControl>())
        return;

    const auto spawn = [](const Ref<PlayableAudio>& sound) {
        return sound ? sound->SpawnInstance() : nullptr;
    };
    moveSound = spawn(sliderMove);
    maxSound = spawn(sliderMax);
    minSound = spawn(sliderMin);
}

void UISoundSlider::OnAnyStateChanged(std::uint32_t state, bool isActive) {
    // A listed state that ends changes nothing: the state that takes its place decides.
    const bool isListed = std::ranges::count(relevantStates, state, &UIStateDefinition::id) > 0;
    if (!isListed || isActive)
        scrollActive = isListed;
    // The base must hear each change too, since it picks out the listened state and sets
    // `soundActive` through OnStateChanged.
    UISound::OnAnyStateChanged(state, isActive);
}

void UISoundSlider::OnUpdate() {
    if (!moveSound)
        return;

    SetMoving((soundActive || scrollActive) && CanMove());
    if (isSounding)
        FollowHandle();
}

void UISoundSlider::OnDisable() {
    SetMoving(false);
    UISound::OnDisable();
}

void UISoundSlider::OnDestroy() {
    for (IAudioInstance* sound : {moveSound.get(), maxSound.get(), minSound.get()}) {
        if (sound)
            sound->StopAndRelease(false);
    }
}

bool UISoundSlider::CanMove() const {
    if (const auto* slider = Owner().GetComponent<Slider>())
        return slider->MinValue() != slider->MaxValue();
    // A track that is not a slider has to be a scroll bar here. One whose size is above 0.9 counts
    // as having nowhere to go.
    return Owner().RequireComponent<Scrollbar>().Size() <= 0.9f;
}

float UISoundSlider::Position() const {
    return Owner().RequireComponent<TrackControl>().NormalizedValue();
}

void UISoundSlider::SetMoving(bool isMoving) {
    // Called in each update, so only a real change of the flag may pass; otherwise the sound would
    // restart every frame.
    if (std::exchange(isSounding, isMoving) == isMoving)
        return;

    for (IAudioInstance* sound : {moveSound.get(), maxSound.get(), minSound.get()}) {
        if (sound)
            sound->SetParameter(speedParameterName, 0.0f);
    }

    // Starting from the present position keeps a move made while silent from counting as one big
    // step in the first frame.
    previousPosition = Position();
    if (isMoving)
        moveSound->Play();
    else
        moveSound->Stop(false);
}

void UISoundSlider::FollowHandle() {
    // A settings page is also open while the game is paused.
    const float seconds = Time::UnscaledDelta();
    const float position = Position();
    // The old position is replaced even when no time has passed. A move from 0.40 to 0.45 in 0.02
    // seconds is a speed of 2.5 before smoothing, and the sign is dropped when it is sent.
    const float step = position - std::exchange(previousPosition, position);
    if (seconds > 0.0f)
        smoothSpeed = SmoothDamp(smoothSpeed, step / seconds, speedVelocity, sliderSmoothTime, seconds);

    moveSound->SetParameter(speedParameterName, std::abs(smoothSpeed));
    moveSound->SetParameter(valueParameterName, position);

    IAudioInstance* endSound = position == 1.0f   ? maxSound.get()
                               : position == 0.0f ? minSound.get()
                                                  : nullptr;
    // Resting at an end gives a step of 0, so the end sound plays on arrival and not in each frame
    // after it.
    if (endSound && step != 0.0f) {
        endSound->SetParameter(speedParameterName, std::abs(smoothSpeed));
        endSound->Play();
        endSound->Stop(false);
    }
}

void UISoundSlider::Describe(TypeBuilder<UISoundSlider>& type) {
    type.Base<UISound>();
    type.Field("relevantStates", &UISoundSlider::relevantStates);
    type.Field("sliderMove", &UISoundSlider::sliderMove);
    type.Field("sliderMax", &UISoundSlider::sliderMax);
    type.Field("sliderMin", &UISoundSlider::sliderMin);
    type.Field("sliderSmoothTime", &UISoundSlider::sliderSmoothTime);
    type.Field("speedParameterName", &UISoundSlider::speedParameterName);
    type.Field("valueParameterName", &UISoundSlider::valueParameterName);
}

} // namespace Marovane::UI
