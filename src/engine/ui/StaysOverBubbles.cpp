#include "engine/ui/StaysOverBubbles.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/EnabledList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void StaysOverBubbles::Describe(TypeBuilder<StaysOverBubbles>& /*type*/) {}

void StaysOverBubbles::OnEnable() {
    UiElement::OnEnable();
    EnabledList<StaysOverBubbles>::Add(this);
}

void StaysOverBubbles::OnDisable() {
    EnabledList<StaysOverBubbles>::Remove(this);
}

void StaysOverBubbles::Gather(const Camera& eye, std::vector<Rect>& overhead) {
    for (const StaysOverBubbles* element : EnabledList<StaysOverBubbles>::All()) {
        if (const auto rect = element->OnDisplay(eye))
            overhead.push_back(*rect);
    }
}

std::optional<Rect> StaysOverBubbles::OnDisplay(const Camera& eye) const {
    // Faded out whole with its screen, as much as by a group of its own.
    for (const GameObject* above = &Owner(); above; above = above->Parent()) {
        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha() <= 0.0f)
            return std::nullopt;
    }
    const Canvas* canvas = Canvas::Of(Owner());
    if (!canvas || canvas->IsInWorld())
        return std::nullopt;

    // A screen flat on the display, or hung before the camera that draws it, falls on the window's pixels as
    // the bubbles do on the eye's.
    const RectTransform& rect = GetRect();
    const Camera* camera = canvas->EventCamera();
    const float height = float(std::max(eye.PixelSize().y, 1));
    return Rect::FromMinMax(rect.LocalToScreenPoint(rect.LocalRect().Min(), camera) / height,
                            rect.LocalToScreenPoint(rect.LocalRect().Max(), camera) / height);
}

} // namespace Engine
