#include "runner/Sight.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiEvents.h"
#include "engine/ui/text/Label.h"
#include "game/input/polled/InputBlockingRaycaster.h"

namespace Marovane::Runner {
namespace {

bool IsCalled(const GameObject& object, std::string_view pathEnd) {
    return pathEnd.ends_with(object.Name()) &&
           ('/' + object.FullPath()).ends_with(fmt::format("/{}", pathEnd));
}

/// How far the groups above it let it show.
float OpacityAbove(const GameObject& object) {
    float opacity = 1.0f;
    for (const GameObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled())
            opacity *= group->Alpha();
    }
    return opacity;
}

/// A card that is all but faded out, as one that waits for its turn may be, is not seen.
bool IsShown(const Graphic* graphic) {
    const Canvas* canvas = Canvas::Of(graphic->Owner());
    return canvas && canvas->Shows(*graphic) && OpacityAbove(graphic->Owner()) >= 0.1f;
}

std::vector<RaycastResult> HitsAt(Vec2 point) {
    PointerEventData pointer;
    pointer.position = point;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(pointer, hits);
    return hits;
}

/// Compares greater for what is drawn later. Empty, and so least, for what is on no canvas.
std::vector<int> DrawOrderOf(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    if (!canvas)
        return {};

    std::vector<int> order;
    for (const GameObject* step = &object; step != &canvas->Owner(); step = step->Parent())
        order.insert(order.begin(), step->SiblingIndex());
    order.insert(order.begin(), {canvas->SortingLayer(), canvas->sortingOrder, canvas->StackingRank()});
    return order;
}

/// By a card, a veil or a curtain. A clear panel that only catches taps hides nothing.
bool IsCovered(const GameObject& object, Vec2 point) {
    return std::ranges::any_of(HitsAt(point), [&](const RaycastResult& hit) {
        const auto* graphic = hit.gameObject->GetComponent<Graphic>();
        return graphic && graphic->GetColor().a > 0.5f && IsShown(graphic) &&
               !hit.gameObject->IsOrIsBelow(object) && DrawOrderOf(*hit.gameObject) > DrawOrderOf(object);
    });
}

/// The box round what is drawn of an object, or just its position if nothing is.
Bounds ExtentOf(GameObject& object) {
    std::optional<Bounds> extent;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        // A figure's batch draws its parts, which count by themselves, as they stand now.
        if (dynamic_cast<const ParticleSystem*>(renderer) || MovingBatch::IsBatch(*renderer))
            continue;

        if (extent)
            extent->Encapsulate(renderer->WorldBounds());
        else
            extent = renderer->WorldBounds();
    }
    return extent.value_or(Bounds{object.GetTransform().Position()});
}

/// The pointer of the game sees through the painter's own body, and so does a player's eye.
bool IsThePainter(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        if (IsCalled(*above, "People/Player"))
            return true;
    }
    return false;
}

/// Whether a tap there would land on something else that stands before the object, as a passer-by may stand
/// before a person. A player taps the part of them that shows.
bool IsHiddenInWorld(const Camera& camera, const GameObject& object, const Bounds& extent, Vec2 point) {
    constexpr int seenThrough = 4;

    Ray ray = camera.ScreenPointToRay(point);
    const std::optional<float> entry = extent.Entry(ray);
    float travelled = 0.0f;
    for (int skipped = 0; skipped < seenThrough; ++skipped) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray);
        if (!hit || !entry)
            return false;

        const GameObject& reached = hit->collider->Owner();
        if (!IsThePainter(reached))
            return !reached.IsOrIsBelow(object) && travelled + hit->distance < *entry;

        travelled += hit->distance + 1e-3f;
        ray.origin = hit->point + ray.direction * 1e-3f;
    }
    return false;
}

/// The middle of its box on screen, or else the point nearest to it that a tap would reach.
std::optional<Vec2> ShownPointOf(const Camera& camera, const GameObject& object, const Bounds& extent,
                                 const Rect& area) {
    constexpr int across = 7;

    std::vector<Vec2> points;
    for (int row = 0; row < across; ++row) {
        for (int column = 0; column < across; ++column)
            points.push_back(area.Min() + area.Size() * Vec2(column, row) / float(across - 1));
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.Center()); });
    points.insert(points.begin(), area.Center());

    for (const Vec2 point : points) {
        if (Window::SafeArea().Contains(point) && !IsHiddenInWorld(camera, object, extent, point))
            return point;
    }
    return std::nullopt;
}

std::optional<Sighting> SeeInWorld(GameObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;

    const Bounds extent = ExtentOf(object);
    const Vec3 middle = camera->WorldToScreenPoint(extent.center);
    if (middle.z <= 0.0f || !Window::SafeArea().Contains(middle) || IsCovered(object, middle))
        return std::nullopt;

    const Mat4 view = camera->WorldToCameraMatrix();
    const Vec2 pixelsPerUnit = Vec2(Window::Size()) * 0.5f / camera->HalfSizeAt(middle.z);
    const Vec2 half = Vec2(extent.Transformed(view).extents) * pixelsPerUnit;
    Sighting sighting{object.FullPath(), "", Rect::FromMinMax(Vec2(middle) - half, Vec2(middle) + half),
                      &object};

    // Only what can be tapped in the world can be hidden there; a spot on the ground cannot.
    if (!object.GetComponentsInChildren<Collider>().empty())
        sighting.tapPoint = ShownPointOf(*camera, object, extent, sighting.area);
    return sighting;
}

/// Seen if its middle is in the window, inside every mask and not covered.
std::optional<Sighting> SeeOnCanvas(const RectTransform& rect, const Rect& local, std::string text) {
    const Camera* camera = Canvas::Of(rect.Owner())->EventCamera();
    const Vec2 first = rect.LocalToScreenPoint(local.Min(), camera);
    const Vec2 last = rect.LocalToScreenPoint(local.Max(), camera);
    const Rect area = Rect::FromMinMax(glm::min(first, last), glm::max(first, last));

    const auto admits = [&](const Mask* mask) { return mask->AdmitsPointer(area.Center(), camera); };
    const bool isInView = area.Size() != Vec2(0.0f) && Window::SafeArea().Contains(area.Center()) &&
                          rect.ScreenToLocalPoint(area.Center(), camera).has_value();
    const bool isUnmasked = std::ranges::all_of(rect.Owner().GetComponentsInParent<Mask>(), admits);
    if (!isInView || !isUnmasked || IsCovered(rect.Owner(), area.Center()))
        return std::nullopt;
    return Sighting{rect.Owner().FullPath(), std::move(text), area, &rect.Owner()};
}

std::optional<Sighting> SeeLabel(Label& label) {
    if (!IsShown(&label))
        return std::nullopt;

    std::optional<Bounds> ink;
    for (const PlacedCharacter& character : label.Layout().Characters()) {
        const Bounds box = Bounds::FromMinMax({character.box.Min(), 0}, {character.box.Max(), 0});
        if (character.isDrawn)
            (ink = ink.value_or(box))->Encapsulate(box);
    }
    return ink ? SeeOnCanvas(label.GetRect(), Rect::FromMinMax(ink->Min(), ink->Max()), label.PlainText())
               : std::nullopt;
}

std::optional<Sighting> SeeObject(GameObject& object) {
    const RectTransform* rect = RectTransform::Of(&object);
    if (!rect || !Canvas::Of(object))
        return SeeInWorld(object);

    const bool isDrawn = std::ranges::any_of(object.GetComponentsInChildren<Graphic>(), IsShown);
    return isDrawn ? SeeOnCanvas(*rect, rect->LocalRect(), "") : std::nullopt;
}

/// Whether a tap on it would go to a control that it is part of, rather than to whatever lies over it.
bool IsWithinReach(const Sighting& sighting) {
    const std::vector<RaycastResult> hits = HitsAt(sighting.area.Center());
    const GameObject* control =
        hits.empty() ? nullptr : UiEvents::FindHandler<IPointerDownHandler>(hits.front().gameObject);
    return control && (sighting.path + '/').starts_with(control->FullPath() + '/');
}

std::vector<Sighting> VisibleLabels() {
    std::vector<Sighting> sightings;
    for (Label* label : Scenes::FindComponents<Label>()) {
        if (auto sighting = SeeLabel(*label))
            sightings.push_back(std::move(*sighting));
    }
    return sightings;
}

} // namespace

std::vector<Sighting> FindAllOnScreen(std::string_view nameOrText) {
    std::vector<Sighting> matches = VisibleLabels();
    std::erase_if(matches, [&](const Sighting& label) { return label.text != nameOrText; });

    for (const Transform* transform : Scenes::FindComponents<Transform>()) {
        if (!IsCalled(transform->Owner(), nameOrText))
            continue;
        if (auto sighting = SeeObject(transform->Owner()))
            matches.push_back(std::move(*sighting));
    }

    // A person comes before the name that floats over them.
    std::ranges::stable_partition(matches,
                                  [](const Sighting& match) { return !match.path.starts_with("HoverName"); });

    std::vector<Sighting> controls;
    std::ranges::copy_if(matches, std::back_inserter(controls), IsWithinReach);
    return controls.empty() ? matches : controls;
}

std::optional<Sighting> FindOnScreen(std::string_view nameOrText) {
    std::vector<Sighting> matches = FindAllOnScreen(nameOrText);
    if (matches.empty())
        return std::nullopt;
    return std::move(matches.front());
}

bool WouldTakeATap(const Sighting& sighting, Vec2 point, std::string* why) {
    GameObject* object = sighting.object.Get();
    const auto fail = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };

    // A thing in the town waits, as a player does, for a screen that lies over it to fade out.
    if (object && !RectTransform::Of(object)) {
        PointerEventData pointer;
        pointer.position = point;
        if (InputManagement::InputBlockingRaycaster::IsBlocking(pointer))
            return fail("a screen over it keeps a tap there from the town");
        return true;
    }

    // A card that is closing, or still opening, is not yet there to be tapped, even where it holds no control.
    const auto takesTaps = [](const GameObject& part) {
        return CanvasGroup::AllAbove(part, &CanvasGroup::IsInteractable) &&
               CanvasGroup::AllAbove(part, &CanvasGroup::TakesTaps);
    };
    GameObject* control = object ? UiEvents::FindHandler<IPointerDownHandler>(object) : nullptr;
    const std::vector<RaycastResult> hits = HitsAt(point);
    if (!control) {
        if (!object)
            return true;
        if (!hits.empty() && Canvas::Of(*hits.front().gameObject) != Canvas::Of(*object))
            return fail(fmt::format("a tap there would reach {}", hits.front().gameObject->FullPath()));
        return takesTaps(*object) ||
               fail(fmt::format("the screen of {} takes no taps now", object->FullPath()));
    }

    GameObject* reached =
        hits.empty() ? nullptr : UiEvents::FindHandler<IPointerDownHandler>(hits.front().gameObject);
    if (!reached || !reached->IsOrIsBelow(*control))
        return fail(fmt::format("a tap there would reach {}",
                                hits.empty() ? "nothing" : hits.front().gameObject->FullPath()));

    // A player waits until a card can be read, even where it would take taps.
    constexpr float readable = 0.5f;
    if (OpacityAbove(*reached) < readable)
        return fail(fmt::format("{} is too faint to read", reached->FullPath()));

    // A button that is switched off may still be tapped, to no effect; a card that is closing or put away is not
    // there to be tapped.
    if (!takesTaps(*reached))
        return fail(fmt::format("the screen of {} takes no taps now", reached->FullPath()));
    return true;
}

bool IsSwitchedOn(std::string_view name) {
    return std::ranges::any_of(
        Scenes::FindComponents<Transform>(Inactive::Include), [&](const Transform* transform) {
            return IsCalled(transform->Owner(), name) && transform->Owner().IsActiveInHierarchy();
        });
}

bool IsDrawn(std::string_view name) {
    return std::ranges::any_of(Scenes::FindComponents<Transform>(), [&](const Transform* transform) {
        return IsCalled(transform->Owner(), name) &&
               std::ranges::any_of(transform->Owner().GetComponentsInChildren<Renderer>(),
                                   &Renderer::IsEnabled);
    });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Sighting& label : VisibleLabels())
        texts.push_back(std::move(label.text));
    return texts;
}

} // namespace Marovane::Runner
