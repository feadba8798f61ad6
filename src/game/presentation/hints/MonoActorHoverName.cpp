#include "game/presentation/hints/MonoActorHoverName.h"

#include "engine/base/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StaysClearOfOthers.h"
#include "engine/ui/layout/ClearOfEachOther.h"
#include "engine/ui/text/Label.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

#include <algorithm>
#include <span>

namespace Marovane::Presentation {

void HoverName::SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                            bool showHotkey) {
    if (targetTransform != focus) {
        isSightKnown = false;
        isRiseKnown = false;
    }
    targetTransform = focus;
    offset = aboveOffset;

    if (title) {
        title->SetEnabled(isActive);
        if (title->Text() != text)
            title->SetText(std::string(text));
    }
    if (button)
        button->SetEnabled(isActive && showHotkey);
    if (gradient)
        gradient->SetEnabled(isActive);
}

void HoverName::SetTextColor(Color value) {
    color = value;
    ShowColor();
}

void HoverName::FollowSight(const Footprint& footprint, const IViewport& viewport, LayerMask obstacles) {
    constexpr float fadesPerSecond = 4.0f;

    const Vec3 eye = viewport.Position();
    const float distance = glm::distance(eye, footprint.position);
    const bool isHidden = obstacles.bits != 0 && distance > 0.0f &&
                          Physics::Raycast({eye, (footprint.position - eye) / distance}, distance, obstacles);
    const float seen = isHidden ? 0.0f : 1.0f;
    sight = isSightKnown ? MoveTowards(sight, seen, fadesPerSecond * Time::Delta()) : seen;
    isSightKnown = true;
    ShowColor();
}

void HoverName::SetOutshone(bool value) {
    if (std::exchange(isOutshone, value) != value)
        ShowColor();
}

void HoverName::ShowColor() const {
    const float shown = isOutshone ? 0.0f : Strength();
    if (title)
        title->SetColor(color.WithAlpha(shown));
    if (gradient)
        gradient->color.a = Clamp01(2.0f * shown);
}

std::optional<HoverName::Footprint> HoverName::Measure(const IViewport& viewport) {
    if (!title || !title->IsEnabled() || !targetTransform || !transform)
        return std::nullopt;

    const Vec3 focus = targetTransform->Position();
    Footprint footprint{.label = this,
                        .position = focus + Axis::up * offset,
                        .rotation = LookRotation(Normalized(focus - viewport.Position()))};
    if (glm::dot(footprint.position - viewport.Position(), viewport.Direction()) <= 0.0f)
        return footprint;

    // A far one grows so that it still reads: it is measured at the size that it is drawn where it will stand, not
    // at the last frame's, which may have been another person's place.
    if (Canvas* canvas = Canvas::Of(title->Owner())) {
        transform->SetPosition(footprint.position + (isRiseKnown ? shownRise : Vec3(0.0f)));
        canvas->KeepItsSmallestSize();
    }

    // The text's own size, not its rectangle's, which is wider than any name, and the outline drawn around it.
    const float scale = title->GetTransform().LossyScale().x;
    const float width = title->PreferredWidth();
    const Vec2 inked = Vec2(width, title->PreferredHeight(width)) + 2.0f * title->Outline();
    // With room around it, in shares of its height: two names side by side with less than about a letter between
    // them read as one, while one above the other needs little more than its own line. A nearer name, drawn
    // larger, keeps more.
    constexpr Vec2 room{0.4f, 0.08f};
    const Vec2 halfInWorld = 0.5f * scale * (inked + 2.0f * room * inked.y);
    const Vec3 right = footprint.rotation * Axis::right * halfInWorld.x;
    const Vec3 up = footprint.rotation * Axis::up * halfInWorld.y;

    const Vec2 centre = viewport.WorldToViewportPoint(footprint.position);
    const float across = viewport.WorldToViewportPoint(footprint.position + right).x - centre.x;
    const float upwards = viewport.WorldToViewportPoint(footprint.position + up).y - centre.y;
    if (std::abs(across) < 1e-6f || std::abs(upwards) < 1e-6f)
        return footprint;

    footprint.isInView = true;
    footprint.centre = centre;
    footprint.half = {std::abs(across), std::abs(upwards)};
    footprint.right = right / across;
    footprint.up = up / upwards;
    return footprint;
}

void HoverName::Place(const Footprint& footprint) {
    // In lines of its own height a second: a name that changes places with another takes a few frames.
    constexpr float linesPerSecond = 8.0f;

    const float line = 2.0f * footprint.half.y * glm::length(footprint.up);
    const float step = linesPerSecond * line * Time::UnscaledDelta();
    shownRise =
        isRiseKnown && footprint.isInView ? MoveTowards(shownRise, footprint.risen, step) : footprint.risen;
    isRiseKnown = footprint.isInView;
    transform->SetPositionAndRotation(footprint.position - footprint.risen + shownRise, footprint.rotation);
}

void KeepOneNameEach(std::vector<HoverName::Footprint>& footprints) {
    // Kept from frame to frame, as the layout's lists are: the two buffers change places each frame.
    static std::vector<HoverName::Footprint> kept;
    kept.clear();
    for (const HoverName::Footprint& footprint : footprints) {
        const Transform* focus = footprint.label->targetTransform.Get();
        const auto same = std::ranges::find_if(kept, [&](const HoverName::Footprint& other) {
            return other.label->targetTransform.Get() == focus;
        });
        if (same == kept.end())
            kept.push_back(footprint);
        else if (footprint.label->Strength() > same->label->Strength())
            *same = footprint;
    }
    footprints.swap(kept);
}

void LayOutHoverNames(std::vector<HoverName::Footprint>& footprints) {
    // Of the view, kept clear at its edges and between two names.
    constexpr ClearLayout layout{.margin = 0.015f, .gap = 0.004f};
    // Kept from frame to frame, so that a frame with names allocates nothing.
    static std::vector<Rect> rectangles;
    static std::vector<std::size_t> order;
    static std::vector<HoverName::Footprint> laidOut;

    // Those out of view keep their places, and take up none.
    const auto inView = std::ranges::partition(footprints, &HoverName::Footprint::isInView).begin();
    const std::span shown(footprints.begin(), inView);
    rectangles.clear();
    for (const HoverName::Footprint& footprint : shown)
        rectangles.push_back(
            Rect::FromMinMax(footprint.centre - footprint.half, footprint.centre + footprint.half));

    LayOutClearOfEachOther(rectangles, order, layout);
    laidOut.clear();
    for (const std::size_t i : order) {
        HoverName::Footprint& footprint = laidOut.emplace_back(shown[i]);
        const Vec2 step = rectangles[i].Center() - footprint.centre;
        footprint.risen = footprint.right * step.x + footprint.up * step.y;
        footprint.position += footprint.risen;
        footprint.centre = rectangles[i].Center();
    }
    std::ranges::copy(laidOut, shown.begin());
}

/// One loan of a label. Once it has ended it no longer touches the label, which somebody else may have.
class MonoActorHoverName::TemporaryActorHoverName final : public ITemporaryActorHoverName {
public:
    TemporaryActorHoverName(MonoActorHoverName& lender, std::size_t index) : lender(&lender), index(index) {}
    ~TemporaryActorHoverName() override { Dispose(); }

    Ref<Template> GetParticle() const override { return lender ? lender->particle : nullptr; }
    const Curve* GetAnimCurve() const override { return lender ? &lender->animCurve : nullptr; }

    void SetFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset) override {
        if (lender)
            lender->hoverNames[index].SetNewFocus(focus, isActive, text, aboveOffset, false);
    }

    void SetTextColor(Color color) override {
        if (lender)
            lender->hoverNames[index].SetTextColor(color);
    }

    void Dispose() override {
        if (!lender)
            return;

        SetFocus(nullptr, false, "", 0.0f);
        lender->pool.push_back(index);
        lender = nullptr;
    }

private:
    Handle<MonoActorHoverName> lender;
    std::size_t index;
};

void MonoActorHoverName::Describe(TypeBuilder<MonoActorHoverName>& type) {
    type.Field("title", &MonoActorHoverName::title).Required();
    type.Field("button", &MonoActorHoverName::button);
    type.Field("gradient", &MonoActorHoverName::gradient);
    type.Field("animCurve", &MonoActorHoverName::animCurve);
    type.Field("particle", &MonoActorHoverName::particle);
    type.Field("obstacles", &MonoActorHoverName::obstacles);
}

void MonoActorHoverName::OnCreate() {
    baseHoverName = {.transform = &GetTransform(), .title = title, .button = button, .gradient = gradient};
    SetNewFocus(nullptr, false, "", 0.0f, false);
}

void MonoActorHoverName::SetNewFocus(Transform* focus, bool isActive, std::string_view text,
                                     float aboveOffset, bool showHotkey) {
    baseHoverName.SetNewFocus(focus, isActive, text, aboveOffset, showHotkey);
}

std::shared_ptr<ITemporaryActorHoverName> MonoActorHoverName::GetTemporary() {
    if (pool.empty()) {
        pool.push_back(hoverNames.size());
        hoverNames.push_back(CreateLabel());
    }

    const std::size_t index = pool.back();
    pool.pop_back();

    // The last borrower may have left it faded out.
    hoverNames[index].SetTextColor(Color::white);
    return std::make_shared<TemporaryActorHoverName>(*this, index);
}

HoverName MonoActorHoverName::CreateLabel() const {
    GameObject& root = GameObject::Create("HoverName_Inst");
    root.MoveToScene(*Owner().GetScene());

    Label& text = Instantiate(*title, {.parent = &root});
    HoverName label{.transform = &root.GetTransform(),
                    .title = &text,
                    .gradient = text.Owner().GetComponentInChildren<SpriteRenderer>(Inactive::Include)};
    label.SetNewFocus(nullptr, false, "", 0.0f, false);
    return label;
}

void MonoActorHoverName::OnLateUpdate() {
    const auto viewport = Inject::Get<IViewport>();
    footprints.clear();
    const auto measure = [&](HoverName& label) {
        if (const auto footprint = label.Measure(*viewport)) {
            label.FollowSight(*footprint, *viewport, obstacles);
            footprints.push_back(*footprint);
        } else {
            label.Unplace();
        }
    };
    measure(baseHoverName);
    std::ranges::for_each(hoverNames, measure);

    KeepOneNameEach(footprints);
    const auto standDownUnlessKept = [&](HoverName& label) {
        const bool isOutshone = std::ranges::none_of(
            footprints, [&](const HoverName::Footprint& footprint) { return footprint.label == &label; });
        label.SetOutshone(isOutshone);
        if (isOutshone)
            label.Unplace();
    };
    standDownUnlessKept(baseHoverName);
    std::ranges::for_each(hoverNames, standDownUnlessKept);

    LayOutHoverNames(footprints);
    for (const HoverName::Footprint& footprint : footprints)
        footprint.label->Place(footprint);

    // Speech bubbles rise clear of the names that show, in shares of the view's height.
    const Vec2 shares(viewport->AspectRatio(), 1.0f);
    standing.clear();
    for (const HoverName::Footprint& footprint : footprints) {
        if (footprint.isInView && footprint.label->Strength() > 0.0f)
            standing.push_back(Rect::FromMinMax((footprint.centre - footprint.half) * shares,
                                                (footprint.centre + footprint.half) * shares));
    }
    StaysClearOfOthers::KeepClearOf(standing);
}

} // namespace Marovane::Presentation
