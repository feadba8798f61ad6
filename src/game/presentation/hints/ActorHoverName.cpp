/*
 * Puts an actor's name on a label and brightens its body for a click or a beep. Labels come from
 * the injected IActorHoverName: hovering keeps one in shownLabel until it is hidden, while a beep
 * holds its own inside its routine. The flash and the particle effect are locals of the routines
 * too, so stopping a routine also takes its colours off the body and stops its particles.
 */
#include "game/presentation/hints/ActorHoverName.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/view/IViewport.h"
#include "game/conversation/triggers/HoverNameProximityHint.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Presentation {

namespace {

const Color FlashPeak = Color{1.7f, 1.7f, 1.7f}.Srgb(); ///< That many times as bright.
constexpr float BeepSeconds = 2.0f;

/// Brightens everything below an object for as long as it lives. It writes over the materials rather than
/// into them, so they stay shared, and overlapping flashes end on the true colour.
class Flash {
public:
    explicit Flash(GameObject& body) {
        // Inactive renderers are taken along, so a part that is switched on during the flash is
        // lit as well.
        for (Renderer* renderer : body.GetComponentsInChildren<Renderer>(Inactive::Include)) {
            for (int slot = 0; slot < std::ssize(renderer->SharedMaterials()); ++slot) {
                const Ref<Material> material = renderer->SharedMaterial(slot);
                if (material && material->HasProperty("_Color"))
                    surfaces.push_back({renderer, slot, material->GetColor("_Color")});
            }
        }
    }

    // The end of a copy would take the colours off while the first flash still runs.
    Flash(const Flash&) = delete;
    Flash& operator=(const Flash&) = delete;

    ~Flash() {
        for (const Surface& surface : surfaces) {
            // The renderer may have been destroyed during the flash, so the handle is asked first,
            // here and in Set.
            if (surface.renderer)
                surface.renderer->SlotProperties(surface.slot).Remove(baseColor);
        }
    }

    // A strength of 0 gives the stored colour, 1 the peak and 0.5 the middle of the two. Each call
    // starts from the stored colour, so calls do not add up.
    void Set(float strength) const {
        for (const Surface& surface : surfaces) {
            if (surface.renderer) {
                const Color color = Lerp(surface.color, FlashPeak, strength);
                surface.renderer->SlotProperties(surface.slot).SetColor(baseColor, color);
            }
        }
    }

private:
    struct Surface {
        Handle<Renderer> renderer;
        int slot;
        Color color;
    };

    PropertyId baseColor = "_BaseColor";
    std::vector<Surface> surfaces;
};

/// Lets an effect die down, however the routine that started it ends.
struct RunningEffect {
    ~RunningEffect() {
        if (particles)
            particles->Stop();
    }

    Handle<ParticleSystem> particles;
};

} // namespace

void ActorHoverName::Describe(TypeBuilder<ActorHoverName>& type) {
    type.Field("aboveOffset", &ActorHoverName::aboveOffset);
    type.Field("clickHighlightCurve", &ActorHoverName::clickHighlightCurve);
}

// An object without an actor, or an actor without a name, yields the constant null string, so
// callers can ask for the value without a check.
Stringable ActorHoverName::DisplayName() const {
    const auto* actor = Owner().GetComponent<IActor>();
    const Stringable name = actor ? actor->Persona().DisplayName() : Stringable();
    return name ? name : NullString::Constant();
}

void ActorHoverName::ShowHoverName(bool) {
    // The old label goes back before another is taken, so hovering never holds two.
    HideHoverName();
    shownLabel = Inject::Get<IActorHoverName>()->GetTemporary();
    shownLabel->SetFocus(&GetTransform(), true, DisplayName().Value(), aboveOffset);
}

std::shared_ptr<IProximityHint> ActorHoverName::BeginProximityHint() {
    // The hint is independent of shownLabel, so HideHoverName does not end it.
    return std::make_shared<Conversations::HoverNameProximityHint>(
        *Inject::Get<IActorHoverName>(), GetTransform(), DisplayName(), aboveOffset);
}

void ActorHoverName::ClickHighlight() {
    // This stops a running beep too, and its locals clear up after it. It has to come before the
    // start, or it would end the new flash as well.
    StopAllCoroutines();
    StartCoroutine(RunClickHighlight());
}

Routine ActorHoverName::RunClickHighlight() {
    const Flash flash(Owner());
    // The curve sets the length: with the default one the flash begins at 0.3, peaks after a
    // quarter of a second and is over after one second.
    for (const auto timer = Stopwatch::Create(); timer.Elapsed() < clickHighlightCurve.EndTime();) {
        flash.Set(clickHighlightCurve.Evaluate(timer.Elapsed()));
        co_await NextFrame();
    }
}

Routine ActorHoverName::RunBeep() {
    const auto label = Inject::Get<IActorHoverName>()->GetTemporary();
    // Without a curve there is no beep at all: this comes before the sparkle and the flash, and
    // the unused label is simply dropped.
    if (!label->GetAnimCurve())
        co_return;

    RunningEffect sparkle;
    if (const Ref<Template> effect = label->GetParticle())
        sparkle.particles = Sparkle(*effect).GetComponent<ParticleSystem>();

    const Curve curve = *label->GetAnimCurve();
    const Flash flash(Owner());
    label->SetFocus(&GetTransform(), true, DisplayName().Value(), aboveOffset);

    for (const auto timer = Stopwatch::Create(); timer.Elapsed() < BeepSeconds;) {
        // The time is scaled to run from 0 to 1 over the beep, so 0.5 seconds reads the curve at
        // 0.25. The clamp keeps the text's alpha in range if the curve overshoots.
        const float strength = Clamp01(curve.Evaluate(timer.Elapsed() / BeepSeconds));
        flash.Set(strength);
        label->SetTextColor(Color::white.WithAlpha(strength));
        co_await NextFrame();
    }

    // Reached only when the beep runs its full time. The temporary label is dropped either way.
    Inject::Get<IActorHoverName>()->SetNewFocus(nullptr, false, "", aboveOffset, false);
}

GameObject& ActorHoverName::Sparkle(const Template& effect) const {
    const Vec3 feet = GetTransform().Position();
    const auto* collider = Owner().GetComponentInChildren<Collider>();
    // Without a collider, half the label's height stands in for the middle of the body: 0.665
    // above the feet with the default offset.
    const Vec3 middle = collider ? collider->WorldBounds().center : feet + Axis::up * aboveOffset * 0.5f;
    GameObject& sparkle = effect.Instantiate({.position = middle, .rotation = noRotation});

    // It keeps its size on the screen.
    const float distance = glm::distance(feet, Inject::Get<IViewport>()->Position());
    // The scale of the template is multiplied, so at a distance of 10 the sparkle is ten times as
    // large as at 1.
    sparkle.GetTransform().SetLocalScale(sparkle.GetTransform().LocalScale() * distance);
    return sparkle;
}

} // namespace Marovane::Presentation
