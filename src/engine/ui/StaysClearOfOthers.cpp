#include "engine/ui/StaysClearOfOthers.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StaysOverBubbles.h"
#include "engine/ui/layout/ClearOfEachOther.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<StaysClearOfOthers*>& Shown() {
    static std::vector<StaysClearOfOthers*> shown;
    return shown;
}

int laidOutInFrame = -1;

/// What stands on the display, and the frame in which it was handed in.
std::vector<Rect>& Standing() {
    static std::vector<Rect> standing;
    return standing;
}
int standingSince = -2;

/// A move is mended at most so often, or until what the display shows lies within this share of its height of
/// the layout's place: a tenth of a pixel of a display 720 high.
constexpr int mostRefinements = 3;
constexpr float closeEnough = 1.5e-4f;
/// Of the display's height: the small step by which it is seen how a move shows there.
constexpr float probeShare = 0.01f;
/// Of the display's height: as far beside it as the place that one stands over may be, and it still comes in,
/// being cut at the edge all that is wrong with it.
constexpr float nearTheEdge = 0.15f;
/// How fast one fades out, in its full strength a second, once the place that it stands over is out of view.
constexpr float fadesPerSecond = 6.0f;

/// Of the display's height: as tall as one may be and still come in from beside it. One taller stands so near the
/// eye, as over somebody just under the camera, that brought in it would cover much of the display.
constexpr float tallestBroughtIn = 1.0f / 3.0f;

/// Whether a point, in shares of the display's height, lies on a display so wide, or as near beside it as `reach`.
bool IsNearTheDisplay(Vec2 point, float width, float reach = nearTheEdge) {
    return glm::all(glm::greaterThan(point, Vec2(-reach))) &&
           glm::all(glm::lessThan(point, Vec2(width, 1.0f) + reach));
}

const Camera* EyeOf(const Component& component) {
    const Canvas* canvas = Canvas::Of(component.Owner());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return camera ? camera : Camera::Main();
}

} // namespace

/// Where it falls on the display at its own place, in shares of the display's height.
struct StaysClearOfOthers::Footprint {
    StaysClearOfOthers* element = nullptr;
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    Vec2 unitsPerShare{0.0f}; ///< Of its own, for one share of the display's height.
    float width = 0.0f;       ///< Of the display, in shares of its height.
    Vec2 place{0.0f};         ///< The middle of its bottom edge, as near as a small rectangle needs.
};

void StaysClearOfOthers::Describe(TypeBuilder<StaysClearOfOthers>& type) {
    type.Field("gap", &StaysClearOfOthers::gap).Range(0.0f, 0.2f);
    type.Field("margin", &StaysClearOfOthers::margin).Range(0.0f, 0.2f);
    type.Field("speed", &StaysClearOfOthers::speed).Range(1.0f, 100000.0f);
    type.Field("tail", &StaysClearOfOthers::tail);
    type.Field("tailInset", &StaysClearOfOthers::tailInset).Range(0.0f, 1000.0f);
}

void StaysClearOfOthers::KeepClearOf(std::span<const Rect> standing) {
    // Kept from frame to frame, so that handing in as many as before allocates nothing.
    Standing().assign(standing.begin(), standing.end());
    standingSince = Time::FrameCount();
}

void StaysClearOfOthers::OnEnable() {
    UiElement::OnEnable();
    home = GetRect().AnchoredPosition();
    if (tail)
        tailHome = tail->AnchoredPosition();
    offset = Vec2(0.0f);
    target = Vec2(0.0f);
    isShownKnown = false;
    Shown().push_back(this);
    laidOutInFrame = -1; // Laid out with the others in this very frame.
}

void StaysClearOfOthers::OnDisable() {
    std::erase(Shown(), this);
    GetRect().SetAnchoredPosition(home);
    if (tail)
        tail->SetAnchoredPosition(tailHome);
}

void StaysClearOfOthers::OnLateUpdate() {
    if (std::exchange(laidOutInFrame, Time::FrameCount()) != Time::FrameCount())
        LayOutAll();

    // A first move is taken at once, so that a new bubble never shows over another, even for a frame.
    const float step = speed * Time::UnscaledDelta();
    offset = offset == Vec2(0.0f) ? target : MoveTowards(offset, target, step);
    FollowWithTail();

    const float wanted = isPlaceInView ? 1.0f : 0.0f;
    shown = isShownKnown ? MoveTowards(shown, wanted, fadesPerSecond * Time::UnscaledDelta()) : wanted;
    isShownKnown = true;
}

void StaysClearOfOthers::FollowWithTail() {
    const Vec2 place = home + offset;
    if (GetRect().AnchoredPosition() != place)
        GetRect().SetAnchoredPosition(place);
    if (!tail)
        return;

    // Its parent's units and its own are one where it is not scaled, as a bubble's body is not beyond its swell.
    const float reach = std::max(0.5f * GetRect().Size().x - tailInset, 0.0f);
    const Vec2 tailPlace(std::clamp(tailHome.x - offset.x, -reach, reach), tailHome.y);
    if (tail->AnchoredPosition() != tailPlace)
        tail->SetAnchoredPosition(tailPlace);
}

bool StaysClearOfOthers::IsItsPlaceInView() const {
    const Camera* camera = EyeOf(*this);
    if (!camera)
        return true;

    // The middle of its bottom edge, where it stands of itself, at its full size.
    const RectTransform& rect = GetRect();
    const float scale = rect.LocalScale().x;
    if (scale <= 0.0f)
        return false;
    const Rect local = rect.LocalRect();
    const Vec3 bottom = rect.TransformPoint({local.Center().x, local.Min().y, 0.0f});
    const Vec3 pivot = rect.Position();
    const Vec3 step(offset, 0.0f);
    const Vec3 moved = rect.Parent() ? rect.Parent()->TransformVector(step) : step;
    const Vec3 place = pivot + (bottom - pivot) / scale - moved;

    const Vec3 onScreen = camera->WorldToScreenPoint(place);
    const float height = float(std::max(camera->PixelSize().y, 1));
    return onScreen.z > 0.0f &&
           IsNearTheDisplay(Vec2(onScreen) / height, float(camera->PixelSize().x) / height);
}

std::optional<StaysClearOfOthers::Footprint> StaysClearOfOthers::Measure(Vec2 at) {
    const Camera* camera = EyeOf(*this);
    if (!camera)
        return std::nullopt;

    // Measured `at` from its own place, wherever it stands now, and at its full size, whatever its scale is now; so
    // its own units are its parent's.
    const RectTransform& rect = GetRect();
    const Vec3 step(offset - at, 0.0f);
    const Vec3 moved = rect.Parent() ? rect.Parent()->TransformVector(step) : step;
    const Vec3 pivot = rect.Position();
    const float scale = rect.LocalScale().x;
    if (scale <= 0.0f)
        return std::nullopt;
    const float height = float(std::max(camera->PixelSize().y, 1));
    Footprint footprint{.element = this,
                        .low = Vec2(std::numeric_limits<float>::max()),
                        .high = Vec2(std::numeric_limits<float>::lowest())};
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 onScreen = camera->WorldToScreenPoint(pivot + (corners[i] - pivot) / scale - moved);
        if (onScreen.z <= 0.0f)
            return std::nullopt;
        footprint.low = glm::min(footprint.low, Vec2(onScreen) / height);
        footprint.high = glm::max(footprint.high, Vec2(onScreen) / height);
        if (i == 0 || i == 3) // Its bottom corners.
            footprint.place += 0.5f * Vec2(onScreen) / height;
    }

    const Vec2 shares = footprint.high - footprint.low;
    if (shares.x <= 1e-6f || shares.y <= 1e-6f)
        return std::nullopt;
    footprint.unitsPerShare = rect.Size() / shares;
    footprint.width = float(camera->PixelSize().x) / height;
    return footprint;
}

Vec2 StaysClearOfOthers::OffsetThatMoves(const Footprint& from, const Rect& to) {
    // The edge that leads the move is the one to land: the side that comes in to the margin, or the bottom that
    // rises clear of another. Seen at a slant, it grows or shrinks as it moves, so its other edges land near.
    const Vec2 shift = to.Min() - from.low;
    const auto leading = [&shift](const Footprint& footprint) {
        return Vec2(shift.x < 0.0f ? footprint.high.x : footprint.low.x,
                    shift.y < 0.0f ? footprint.high.y : footprint.low.y);
    };
    const Vec2 goal = leading(from) + shift;

    // At a slant, a unit of its own moves it on the display by more or less than its size there says, and a rise
    // moves it sideways too. So from the last frame's move, or from one as if it faced the eye squarely, it is
    // mended by what it misses by, through how far a small step of each of its own moves it from where it stands.
    // A move that still lands is kept as it is, and the bubble stays still.
    Vec2 at = target != Vec2(0.0f) ? target : shift * from.unitsPerShare;
    for (int refinement = 0; refinement < mostRefinements; ++refinement) {
        const auto there = Measure(at);
        if (!there)
            break;
        const Vec2 miss = goal - leading(*there);
        if (std::max(std::abs(miss.x), std::abs(miss.y)) < closeEnough)
            break;

        const Vec2 step = probeShare * there->unitsPerShare;
        const auto acrossX = Measure(at + Vec2(step.x, 0.0f));
        const auto acrossY = Measure(at + Vec2(0.0f, step.y));
        if (!acrossX || !acrossY)
            break;
        const glm::mat2 perUnit((leading(*acrossX) - leading(*there)) / step.x,
                                (leading(*acrossY) - leading(*there)) / step.y);
        if (std::abs(glm::determinant(perUnit)) < 1e-12f)
            break;
        at += glm::inverse(perUnit) * miss;
    }
    return at;
}

/// Each moves sideways within the edges of the display, and away from those below it that it would cover.
void StaysClearOfOthers::LayOutAll() {
    // Kept from frame to frame, so that a frame with bubbles allocates nothing.
    static std::vector<Footprint> footprints;
    static std::vector<Rect> rectangles;
    static std::vector<std::size_t> order;
    static std::vector<Rect> overhead;

    footprints.clear();
    ClearLayout layout{.holdsTopAndBottom = false, .isLowerByBottom = true};
    // One that stands over somebody out of view would point at nobody on the display; one just beside it comes
    // in, unless it stands so near the eye that it would cover much of the display.
    const auto isToBeShown = [](const Footprint& footprint) {
        if (IsNearTheDisplay(footprint.place, footprint.width, 0.0f))
            return true;
        return IsNearTheDisplay(footprint.place, footprint.width) &&
               footprint.high.y - footprint.low.y <= tallestBroughtIn;
    };
    for (StaysClearOfOthers* element : Shown()) {
        // A far one takes the size that its words read at before it is measured, not the size of the last frame.
        if (Canvas* canvas = Canvas::Of(element->Owner()))
            canvas->KeepItsSmallestSize();
        const auto footprint = element->Measure(Vec2(0.0f));
        element->isPlaceInView = footprint ? isToBeShown(*footprint) : element->IsItsPlaceInView();
        if (footprint && element->isPlaceInView) {
            footprints.push_back(*footprint);
            // All stand on one display, and none closer to another than it asks.
            layout.display = {footprint->width, 1.0f};
            layout.gap = std::max(layout.gap, element->gap);
            layout.margin = std::max(layout.margin, element->margin);
        } else {
            element->target = Vec2(0.0f);
        }
    }

    overhead.clear();
    if (!footprints.empty()) {
        if (const Camera* eye = EyeOf(*footprints.front().element))
            StaysOverBubbles::Gather(*eye, overhead);
    }
    layout.overhead = overhead;

    rectangles.clear();
    for (const Footprint& footprint : footprints)
        rectangles.push_back(Rect::FromMinMax(footprint.low, footprint.high));
    const bool isStandingNow = Time::FrameCount() - standingSince <= 1;
    LayOutClearOfEachOther(rectangles, order, layout,
                           isStandingNow ? std::span<const Rect>(Standing()) : std::span<const Rect>());
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        const Footprint& footprint = footprints[i];
        footprint.element->target = rectangles[i].Min() != footprint.low
                                        ? footprint.element->OffsetThatMoves(footprint, rectangles[i])
                                        : Vec2(0.0f);
    }
}

} // namespace Engine
