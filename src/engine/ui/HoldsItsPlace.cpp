#include "engine/ui/HoldsItsPlace.h"

#include "engine/graphics/EnabledList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>

namespace Engine {

namespace {

const Canvas* CanvasOfHit(const RaycastResult& hit) {
    return hit.module ? hit.module->GetCanvas() : nullptr;
}

bool Overlaps(const Rect& area, const Rect& place, float gap) {
    return place.Overlaps(Rect::FromMinMax(area.Min() - gap, area.Max() + gap));
}

/// The width to which a rectangle of this natural extent around its pivot narrows beside these places, all in its
/// own units, keeping the side nearer its pivot; its own where it stands clear as it is, and none where it cannot be
/// kept clear.
std::optional<float> NarrowedWidth(const Rect& natural, std::span<const Rect> places, float gap,
                                   float minWidth, float pivotX) {
    const bool keepsLeft = pivotX <= 0.5f;
    float width = natural.Size().x;
    for (const Rect& place : places) {
        if (!Overlaps(natural, place, gap))
            continue;
        const float room =
            keepsLeft ? place.Min().x - gap - natural.Min().x : natural.Max().x - gap - place.Max().x;
        if (room < minWidth)
            return std::nullopt;
        width = std::min(width, room);
    }
    return width;
}

} // namespace

void HoldsItsPlace::Describe(TypeBuilder<HoldsItsPlace>& type) {
    type.Field("holdsWhileHidden", &HoldsItsPlace::holdsWhileHidden);
}

void HoldsItsPlace::OnEnable() {
    UiElement::OnEnable();
    EnabledList<HoldsItsPlace>::Add(this);
}

void HoldsItsPlace::OnDisable() {
    EnabledList<HoldsItsPlace>::Remove(this);
    UiElement::OnDisable();
}

bool HoldsItsPlace::IsShown() const {
    // Faded out whole with its screen, as much as by a group of its own.
    for (const GameObject* above = &Owner(); above; above = above->Parent()) {
        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha() <= 0.0f)
            return false;
    }
    return true;
}

void HoldsItsPlace::Gather(const Canvas* asking, std::vector<Place>& places) {
    for (const HoldsItsPlace* holder : EnabledList<HoldsItsPlace>::All()) {
        const Canvas* canvas = Canvas::Of(holder->Owner());
        if (!canvas || canvas->IsInWorld() || (asking && canvas == asking))
            continue;
        const bool isShown = holder->IsShown();
        if (!isShown && !holder->holdsWhileHidden)
            continue;

        // A screen flat on the display, or hung before the camera that draws it, falls on the window's pixels.
        const RectTransform& rect = holder->GetRect();
        const Camera* camera = canvas->EventCamera();
        const Vec2 one = rect.LocalToScreenPoint(rect.LocalRect().Min(), camera);
        const Vec2 other = rect.LocalToScreenPoint(rect.LocalRect().Max(), camera);
        places.push_back({Rect::FromMinMax(glm::min(one, other), glm::max(one, other)), canvas, isShown,
                          holder->holdsWhileHidden});
    }
}

bool HoldsItsPlace::IsShownAt(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        const HoldsItsPlace* holder = above->GetComponent<HoldsItsPlace>();
        if (holder && holder->IsActiveAndEnabled())
            return holder->IsShown();
    }
    return false;
}

void LetsTapsThrough::Describe(TypeBuilder<LetsTapsThrough>& /*type*/) {}

void LetsTapsThrough::PassOver(std::vector<RaycastResult>& hits) {
    // The control below that a backdrop gives way to, if any: the topmost hit on a place held by another screen.
    const auto held = std::ranges::find_if(hits, [](const RaycastResult& hit) {
        return hit.gameObject && HoldsItsPlace::IsShownAt(*hit.gameObject);
    });
    if (held == hits.end())
        return;

    const Canvas* below = CanvasOfHit(*held);
    const auto isBackdropOver = [below](const RaycastResult& hit) {
        const LetsTapsThrough* backdrop =
            hit.gameObject ? hit.gameObject->GetComponent<LetsTapsThrough>() : nullptr;
        return backdrop && backdrop->IsActiveAndEnabled() && CanvasOfHit(hit) != below;
    };
    const auto end = hits.begin() + (held - hits.begin());
    hits.erase(std::remove_if(hits.begin(), end, isBackdropOver), end);
}

void KeepsClearOfScreens::Describe(TypeBuilder<KeepsClearOfScreens>& type) {
    type.Field("gap", &KeepsClearOfScreens::gap).Range(0.0f, 1000.0f);
    type.Field("minWidth", &KeepsClearOfScreens::minWidth).Range(0.0f, 100000.0f);
    type.Field("stepsDown", &KeepsClearOfScreens::stepsDown);
}

void KeepsClearOfScreens::OnEnable() {
    UiElement::OnEnable();
    authoredMaxWidth = GetRect().MaxWidth();
}

void KeepsClearOfScreens::OnDisable() {
    GetRect().SetMaxWidth(authoredMaxWidth);
    StepDownBy(0.0f);
    UiElement::OnDisable();
}

Rect KeepsClearOfScreens::NaturalArea() {
    RectTransform& rect = GetRect();
    float width = 0.0f;
    if (rect.SizingOf(horizontalAxis) == Sizing::Fixed) {
        width = rect.Size().x;
    } else {
        for (UiElement* element : rect.Elements())
            width = std::max(width, element->PreferredWidth());
        width = std::clamp(width, 0.0f, authoredMaxWidth);
    }
    // Around its pivot, which stands where it is, or above by as much as it has stepped down.
    const Vec2 size(width, rect.PreferredHeight(width));
    const Vec2 ownPlace(0.0f, steppedDown);
    return Rect::FromMinMax(ownPlace - rect.Pivot() * size, ownPlace + (1.0f - rect.Pivot()) * size);
}

std::optional<float> KeepsClearOfScreens::StepBelow(const Rect& natural, const Canvas& canvas) const {
    // Each step clears one place at least, so as many steps as there are places clear them all.
    float distance = 0.0f;
    for (std::size_t step = 0; step <= placesUnder.size(); ++step) {
        const Rect area{natural.x, natural.y - distance, natural.width, natural.height};
        const auto blocking =
            std::ranges::find_if(placesUnder, [&](const Rect& place) { return Overlaps(area, place, gap); });
        if (blocking == placesUnder.end())
            break;
        distance = natural.Max().y + gap - blocking->Min().y;
    }

    const RectTransform& rect = GetRect();
    const RectTransform& display = canvas.GetRect();
    const Camera* camera = canvas.EventCamera();
    const auto bottom =
        rect.ScreenToLocalPoint(display.LocalToScreenPoint(display.LocalRect().Min(), camera), camera);
    if (!bottom || natural.Min().y - distance < bottom->y + gap)
        return std::nullopt;
    return distance;
}

void KeepsClearOfScreens::StepDownBy(float distance) {
    if (steppedDown == distance)
        return;
    RectTransform& rect = GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0.0f, steppedDown - distance));
    steppedDown = distance;
}

void KeepsClearOfScreens::OnLateUpdate() {
    const Canvas* canvas = Canvas::Of(Owner());
    if (!canvas)
        return;

    held.clear();
    HoldsItsPlace::Gather(canvas, held);

    RectTransform& rect = GetRect();
    const Rect natural = NaturalArea();
    places.clear();
    placesUnder.clear();
    const Camera* camera = canvas->EventCamera();
    for (const HoldsItsPlace::Place& place : held) {
        if (!place.isShown)
            continue;
        const auto one = rect.ScreenToLocalPoint(place.area.Min(), camera);
        const auto other = rect.ScreenToLocalPoint(place.area.Max(), camera);
        if (!one || !other)
            continue;
        places.push_back(Rect::FromMinMax(glm::min(*one, *other), glm::max(*one, *other)));
        if (place.canvas->sortingOrder < canvas->sortingOrder)
            placesUnder.push_back(places.back());
    }

    // One of a fixed width does not narrow.
    const bool isFixed = rect.SizingOf(horizontalAxis) == Sizing::Fixed;
    const std::optional<float> narrowed =
        NarrowedWidth(natural, places, gap, isFixed ? natural.Size().x : minWidth, rect.Pivot().x);
    const std::optional<float> below =
        !narrowed && stepsDown ? StepBelow(natural, *canvas) : std::optional<float>();
    const float wanted = narrowed && *narrowed < natural.Size().x ? *narrowed : authoredMaxWidth;
    if (rect.MaxWidth() != wanted)
        rect.SetMaxWidth(wanted);
    StepDownBy(below.value_or(0.0f));
}

} // namespace Engine
