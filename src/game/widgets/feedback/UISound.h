#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"

namespace Marovane::UI {

/// Sounds when its control is clicked, and when one of its states comes or goes. Each sound is optional.
class UISound : public UIStateListener, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Play(clickSound); }

    static void Describe(TypeBuilder<UISound>& type);

protected:
    void OnStateChanged(bool isActive) override;

    bool soundActive = false; ///< Follows the state only where there is a sound for the change.

private:
    void Play(const Ref<PlayableAudio>& sound) const;

    Ref<PlayableAudio> stateActiveSound;
    Ref<PlayableAudio> stateInactiveSound;
    Ref<PlayableAudio> clickSound;
};

/// Also sounds while a slider or a scroll bar moves, and as it reaches either end.
class UISoundSlider final : public UISound {
public:
    static void Describe(TypeBuilder<UISoundSlider>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAnyStateChanged(std::uint32_t state, bool isActive) override;

    bool CanMove() const;
    float Position() const;
    void FollowHandle();
    void SetMoving(bool isMoving);

    std::vector<Ref<UIStateDefinition>> relevantStates; ///< In which the movement may sound.
    Ref<PlayableAudio> sliderMove;
    Ref<PlayableAudio> sliderMax;
    Ref<PlayableAudio> sliderMin;
    float sliderSmoothTime = 0.1f;
    std::string speedParameterName = "SliderSpeed";
    std::string valueParameterName = "SliderValue";

    std::unique_ptr<IAudioInstance> moveSound;
    std::unique_ptr<IAudioInstance> maxSound;
    std::unique_ptr<IAudioInstance> minSound;
    float previousPosition = 0.0f;
    float smoothSpeed = 0.0f;
    float speedVelocity = 0.0f;
    bool scrollActive = false;
    bool isSounding = false;
};

} // namespace Marovane::UI
