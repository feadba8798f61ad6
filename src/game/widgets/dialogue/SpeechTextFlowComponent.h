#pragma once

#include "engine/scene/GameObject.h"
#include "framework/flow/FlowComponent.h"
#include "game/screens/EmotionStylingConfig.h"
#include "game/widgets/typewriter/TypewriterRunner.h"

namespace Marovane::UI {

/// Types a spoken line out. A press shows the rest at once, and one more ends a line that waits for it.
/// Any other line raises `onComplete` in every frame once it is typed.
class SpeechTextFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SpeechTextFlowComponent>& type);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnChanged() override;
    void OnFlowUpdate() override;

    void ShowArrow(bool isShowing);

    SerializedFlowField speechData;
    SerializedFlowField onComplete;
    SerializedFlowField shouldPause; ///< A change starts the line again.
    Handle<Label> text;
    bool isSkippable = true;
    Handle<GameObject> nextDialogueArrow;
    Ref<TypewriterRunnerConfig> typewriterRunnerConfig;
    Ref<EmotionStylingConfig> emotionStylingConfig;

    std::optional<TypewriterRunner> typewriter;
    Vec2 originalSizeRange{0.0f};
    bool waitsForInput = false;
    bool arrowShowing = false;
};

} // namespace Marovane::UI
