#include "engine/ui/StaysClearOfOthers.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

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
    Vec2 home{0.0f};          ///< Where its bottom left falls at its own place.
    Vec2 unitsPerShare{0.0f}; ///< Of its own, for one share of the display's height.
    float width = 0.0f;       ///< Of the display, in shares of its height.
};

void StaysClearOfOthers::Describe(TypeBuilder<StaysClearOfOthers>& type) {
    type.Field("gap", &StaysClearOfOthers::gap).Range(0.0f, 0.2f);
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

    // Measured at its own place, wherever it has moved.
    const RectTransform& rect = GetRect();
    const Vec3 moved =
        rect.Parent() ? rect.Parent()->TransformVector(Vec3(offset, 0.0f)) : Vec3(offset, 0.0f);
    const float height = float(std::max(camera->PixelSize().y, 1));
    Footprint footprint{.element = this,
                        .low = Vec2(std::numeric_limits<float>::max()),
                        .high = Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec3 onScreen = camera->WorldToScreenPoint(corner - moved);
        if (onScreen.z <= 0.0f)
            return std::nullopt;
        footprint.low = glm::min(footprint.low, Vec2(onScreen) / height);
        footprint.high = glm::max(footprint.high, Vec2(onScreen) / height);
    }

    const Vec2 shares = footprint.high - footprint.low;
    if (shares.x <= 1e-6f || shares.y <= 1e-6f)
        return std::nullopt;
    footprint.home = footprint.low;
    footprint.unitsPerShare = rect.Size() / shares;
    footprint.width = float(camera->PixelSize().x) / height;
    return footprint;
}

/// Each moves sideways within the edges of the display. Then the lowest keeps its place, and each above it rises
/// just clear of every lower one that it would cover.
void StaysClearOfOthers::LayOutAll() {
    std::vector<Footprint> footprints;
    for (StaysClearOfOthers* element : Shown()) {
        element->target = Vec2(0.0f);
        if (const auto footprint = element->Measure())
            footprints.push_back(*footprint);
    }
    for (Footprint& footprint : footprints) {
        const float margin = footprint.element->gap;
        const float half = 0.5f * (footprint.high.x - footprint.low.x);
        const float low = margin + half;
        const float high = footprint.width - margin - half;
        const float centre = footprint.low.x + half;
        const float step = (low > high ? 0.5f * footprint.width : std::clamp(centre, low, high)) - centre;
        footprint.low.x += step;
        footprint.high.x += step;
    }
    std::ranges::stable_sort(footprints, {}, [](const Footprint& footprint) { return footprint.low.y; });

    for (auto current = footprints.begin(); current != footprints.end(); ++current) {
        const float gap = current->element->gap;
        for (std::size_t rises = 0; rises < footprints.size(); ++rises) {
            const auto below = std::find_if(footprints.begin(), current, [&](const Footprint& lower) {
                constexpr float touch = 1e-5f;
                return current->low.x < lower.high.x + gap - touch &&
                       lower.low.x < current->high.x + gap - touch &&
                       current->low.y < lower.high.y + gap - touch &&
                       lower.low.y < current->high.y + gap - touch;
            });
            if (below == current)
                break;

            const float step = below->high.y + gap - current->low.y;
            current->low.y += step;
            current->high.y += step;
        }
    }

    for (const Footprint& footprint : footprints)
        footprint.element->target = (footprint.low - footprint.home) * footprint.unitsPerShare;
}

} // namespace Engine
