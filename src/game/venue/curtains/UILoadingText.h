#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {
class CanvasGroup;
class Label;
} // namespace Engine

namespace Marovane::VenueFlow {

/// Says that the game is loading, and keeps taps from whatever lies behind the curtains.
class UILoadingText final : public Component {
public:
    static void Describe(TypeBuilder<UILoadingText>& type);

    void Show() { SetShowing(true); }
    void Hide() { SetShowing(false); }

    /// Counts three dots after the words, over and over, until this is hidden.
    void AnimateText(const std::string& words) { StartCoroutine(CountDots(words)); }

protected:
    void OnCreate() override { Cover(isShowing); }

private:
    void SetShowing(bool value);
    void Cover(bool covers);
    Routine CountDots(std::string words);

    Handle<CanvasGroup> canvas;
    Handle<GameObject> loadingStick;
    Handle<Label> text;
    bool isShowing = false;
};

} // namespace Marovane::VenueFlow
