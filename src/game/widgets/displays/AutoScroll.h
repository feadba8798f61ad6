#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Marovane::UI {

/// Rolls a long text, such as the credits, by its object's scroll bar. It goes back to the top when the
/// button that opens it is pressed, when the animator's "isShowing" turns true, and when it is shown again.
class AutoScroll final : public Component {
public:
    static void Describe(TypeBuilder<AutoScroll>& type) {
        type.Field("openButton", &AutoScroll::openButton);
        type.Field("textRect", &AutoScroll::textRect).Required();
        type.Field("scrollSpeed", &AutoScroll::scrollSpeed);
        type.Field("animator", &AutoScroll::animator);
    }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Handle<Selectable> openButton;
    Handle<RectTransform> textRect;
    float scrollSpeed = 0.0f; ///< Points a second.
    Handle<Animator> animator;

    bool wasShowing = false;
};

} // namespace Marovane::UI
