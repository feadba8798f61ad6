#include "engine/ui/StaysClearOfOthers.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ClearOfEachOther.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<StaysClearOfOthers*>& Shown() {
    static std::vector<StaysClearOfOthers*> shown;
    return shown;
}

int laidOutInFrame = -1;

} // namespace

/// Where it falls on the display at its own place, in shares of the display's height.
struct StaysClearOfOthers::Footprint {
    StaysClearOfOthers* element = nullptr;
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    Vec2 unitsPerShare{0.0f}; ///< Of its own, for one share of the display's height.
    float width = 0.0f;       ///< Of the display, in shares of its height.
};

void StaysClearOfOthers::Describe(TypeBuilder<StaysClearOfOthers>& type) {
    type.Field("gap", &StaysClearOfOthers::gap).Range(0.0f, 0.2f);
    type.Field("margin", &StaysClearOfOthers::margin).Range(0.0f, 0.2f);
    type.Field("speed", &StaysClearOfOthers::speed).Range(1.0f, 100000.0f);
}

void StaysClearOfOthers::OnEnable() {
    UiElement::OnEnable();
    home = GetRect().AnchoredPosition();
    offset = Vec2(0.0f);
    target = Vec2(0.0f);
    Shown().push_back(this);
    laidOutInFrame = -1; // Laid out with the others in this very frame.
}

void StaysClearOfOthers::OnDisable() {
    std::erase(Shown(), this);
    GetRect().SetAnchoredPosition(home);
}

void StaysClearOfOthers::OnLateUpdate() {
    if (std::exchange(laidOutInFrame, Time::FrameCount()) != Time::FrameCount())
        LayOutAll();

    // A first move is taken at once, so that a new bubble never shows over another, even for a frame.
    const float step = speed * Time::UnscaledDelta();
    offset = offset == Vec2(0.0f) ? target : MoveTowards(offset, target, step);
    const Vec2 place = home + offset;
    if (GetRect().AnchoredPosition() != place)
        GetRect().SetAnchoredPosition(place);
}

std::optional<StaysClearOfOthers::Footprint> StaysClearOfOthers::Measure() {
    const Canvas* canvas = Canvas::Of(Owner());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return std::nullopt;

    // Measured at its own place, wherever it has moved, and at its full size, whatever its scale is now; so its
    // own units are its parent's.
    const RectTransform& rect = GetRect();
    const Vec3 moved =
        rect.Parent() ? rect.Parent()->TransformVector(Vec3(offset, 0.0f)) : Vec3(offset, 0.0f);
    const Vec3 pivot = rect.Position();
    const float scale = rect.LocalScale().x;
    if (scale <= 0.0f)
        return std::nullopt;
    const float height = float(std::max(camera->PixelSize().y, 1));
    Footprint footprint{.element = this,
                        .low = Vec2(std::numeric_limits<float>::max()),
                        .high = Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec3 onScreen = camera->WorldToScreenPoint(pivot + (corner - pivot) / scale - moved);
        if (onScreen.z <= 0.0f)
            return std::nullopt;
        footprint.low = glm::min(footprint.low, Vec2(onScreen) / height);
        footprint.high = glm::max(footprint.high, Vec2(onScreen) / height);
    }

    const Vec2 shares = footprint.high - footprint.low;
    if (shares.x <= 1e-6f || shares.y <= 1e-6f)
        return std::nullopt;
    footprint.unitsPerShare = rect.Size() / shares;
    footprint.width = float(camera->PixelSize().x) / height;
    return footprint;
}

/// Each moves sideways within the edges of the display, and away from those below it that it would cover.
void StaysClearOfOthers::LayOutAll() {
    // Kept from frame to frame, so that a frame with bubbles allocates nothing.
    static std::vector<Footprint> footprints;
    static std::vector<Rect> rectangles;
    static std::vector<std::size_t> order;

    footprints.clear();
    ClearLayout layout{.holdsTopAndBottom = false, .isLowerByBottom = true};
    for (StaysClearOfOthers* element : Shown()) {
        element->target = Vec2(0.0f);
        if (const auto footprint = element->Measure()) {
            footprints.push_back(*footprint);
            // All stand on one display, and none closer to another than it asks.
            layout.display = {footprint->width, 1.0f};
            layout.gap = std::max(layout.gap, element->gap);
            layout.margin = std::max(layout.margin, element->margin);
        }
    }

    rectangles.clear();
    for (const Footprint& footprint : footprints)
        rectangles.push_back(Rect::FromMinMax(footprint.low, footprint.high));
    LayOutClearOfEachOther(rectangles, order, layout);
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        const Footprint& footprint = footprints[i];
        footprint.element->target = (rectangles[i].Min() - footprint.low) * footprint.unitsPerShare;
    }
}

} // namespace Engine
