/*
 * Shows a name over the cat, and makes it glow on demand. CatInteractable passes hints on to the
 * name and the spotlight, as far as its object has them. Showing and hiding go through the shared
 * hoverName, while a beep borrows a temporary label from it and runs as a coroutine over several
 * frames. That routine fades the materials gathered in OnCreate together with the label's text,
 * then puts the colours back and gives up the label.
 */
#include "game/world/cat/CatTeaseHoverName.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/contracts/view/IViewport.h"
#include "game/conversation/triggers/HoverNameProximityHint.h"
#include "game/core/timing/Stopwatch.h"

using namespace Marovane;

namespace {

constexpr float beepSeconds = 2.0f;
const Color peakColor{1.7f, 1.7f, 1.7f, 1.7f};
const PropertyId baseColorId = "_BaseColor";
const PropertyId emissionKeyword = "_EMISSION";

} // namespace

void CatTeaseHoverName::Describe(TypeBuilder<CatTeaseHoverName>& type) {
    type.Field("aboveOffset", &CatTeaseHoverName::aboveOffset);
    type.Field("persona", &CatTeaseHoverName::persona);
}

void CatTeaseHoverName::OnCreate() {
    // Includes inactive children, so that parts switched on later glow as well.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            material->SetKeyword(emissionKeyword, true);
            materials.push_back(material);
        }
    }
}

std::string CatTeaseHoverName::Title() const {
    const Stringable title = persona ? persona->title : Stringable();
    // A missing persona or an unset title falls back to the constant of NullString.
    return (title ? title : NullString::Constant()).Value();
}

void CatTeaseHoverName::ShowHoverName(bool showButton) {
    hoverName->SetNewFocus(&GetTransform(), true, Title(), aboveOffset, showButton);
}

void CatTeaseHoverName::HideHoverName() {
    hoverName->SetNewFocus(&GetTransform(), false, "", aboveOffset, false);
}

std::shared_ptr<IProximityHint> CatTeaseHoverName::BeginProximityHint() {
    const Stringable title = persona && persona->title ? persona->title : NullString::Constant();
    return std::make_shared<Conversations::HoverNameProximityHint>(*hoverName, GetTransform(), title,
                                                                   aboveOffset);
}

RoutineHandle CatTeaseHoverName::Beep() {
    return StartCoroutine(RunBeep());
}

Vec3 CatTeaseHoverName::ParticlePosition() const {
    // The first enabled collider gives the centre of the body. Without one, half the height of the
    // label stands in for it: an aboveOffset of 2 puts the particles 1 above the origin.
    for (const Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled())
            return collider->WorldBounds().center;
    }
    return GetTransform().Position() + Axis::up * (aboveOffset * 0.5f);
}

Routine CatTeaseHoverName::RunBeep() {
    // Held for the whole routine and disposed of at its end, so an early return added in between
    // would have to dispose of it too.
    const auto label = hoverName->GetTemporary();

    Handle<ParticleSystem> particles;
    if (const std::shared_ptr<const Template> effect = label->GetParticle()) {
        GameObject& sparkle = effect->Instantiate({.position = ParticlePosition(), .rotation = noRotation});
        const float distance = glm::distance(GetTransform().Position(), Inject::Get<IViewport>()->Position());
        // Grows with the distance from the view, to look about as large from afar as from near: at
        // 10 away the effect is ten times its own scale.
        sparkle.GetTransform().SetLocalScale(sparkle.GetTransform().LocalScale() * distance);
        particles = sparkle.GetComponent<ParticleSystem>();
    }

    // What the glow fades from, and back to. It is the colour that the glow writes.
    std::vector<Color> startColors;
    // Materials without the colour get a placeholder, so that index i means the same material in
    // both lists.
    for (const auto& material : materials)
        startColors.push_back(material->HasProperty(baseColorId) ? material->GetColor(baseColorId)
                                                                 : Color{0, 0, 0, 0});

    const Curve* curve = label->GetAnimCurve();
    label->SetFocus(&GetTransform(), true, Title(), aboveOffset);
    for (const auto timer = Stopwatch::Create(); timer.Elapsed() < beepSeconds;) {
        // Halving the seconds spreads the curve's 0 to 1 over the two seconds of the beep, so the
        // factor must change along with beepSeconds. Without a curve t stays 0: the colours do not
        // change and the text is transparent.
        const float t = Clamp01(curve ? curve->Evaluate(timer.Elapsed() * 0.5f) : 0.0f);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (materials[i]->HasProperty(baseColorId))
                materials[i]->SetColor(baseColorId, startColors[i] + (peakColor - startColors[i]) * t);
        }
        label->SetTextColor(Color{1, 1, 1, t});
        co_await NextFrame();
    }

    // The last frame may fall anywhere on the curve, and the curve need not end at 0, so the
    // starting colours are written back outright.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i]->HasProperty(baseColorId))
            materials[i]->SetColor(baseColorId, startColors[i]);
    }
    if (particles)
        particles->Stop();
    // The loop leaves the text at whatever alpha it had last, so it is made opaque before the
    // label is given up.
    label->SetTextColor(Color{1, 1, 1, 1});
    hoverName->SetNewFocus(nullptr, false, "", aboveOffset, false);
    label->Dispose();
}

void CatInteractable::OnCreate() {
    // Either component may be missing, which is why each use below is checked.
    hoverName = Owner().GetComponent<CatTeaseHoverName>();
    spotlight = Owner().GetComponent<ISpotlightFocus>();
}

void CatInteractable::ShowHint(HintMode mode) {
    if (mode.shineSpotlight && spotlight)
        spotlight->ShowSpotlight();
    if (mode.showName && hoverName)
        hoverName->ShowHoverName(mode.showHotkey);
}

void CatInteractable::HideHint() {
    // Hides both whatever was shown, as the mode given to ShowHint is not kept.
    if (spotlight)
        spotlight->HideSpotLight();
    if (hoverName)
        hoverName->HideHoverName();
}

void CatInteractable::OnWantIntercat() {
    if (spotlight)
        spotlight->SpecialEffect();
}

std::shared_ptr<IProximityHint> CatInteractable::BeginProximityHint() {
    if (!hoverName)
        return std::make_shared<NullProximityHint>();
    return hoverName->BeginProximityHint();
}

Vec3 CatInteractable::CalculateInteractionPoint(Vec3) const {
    // The point passed in plays no part: the answer is the object's own origin.
    return GetTransform().Position();
}
