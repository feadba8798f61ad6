#pragma once

#include "engine/base/Routine.h"
#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"
#include "game/actors/Personas.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/core/injection/Inject.h"

/// The cat's name above it, and the glow with which it says hello.
class CatTeaseHoverName final : public Engine::Component {
public:
    float aboveOffset = 1.33f; ///< Height of the name above the cat.
    Engine::Ref<Marovane::Actors::ActorPersona> persona;

    static void Describe(Engine::TypeBuilder<CatTeaseHoverName>& type);

    void ShowHoverName(bool showButton);
    void HideHoverName();
    std::shared_ptr<Marovane::IProximityHint> BeginProximityHint();

    /// For 2 s of game time the cat glows and its name shows over a burst of sparkles; then every colour
    /// is as it was.
    Engine::RoutineHandle Beep();

    /// Where the sparkles of a beep start.
    Engine::Vec3 ParticlePosition() const;

private:
    void OnCreate() override;
    Engine::Routine RunBeep();
    std::string Title() const;

    Marovane::InjectReference<Marovane::IActorHoverName> hoverName;
    std::vector<std::shared_ptr<Engine::Material>> materials;
};

/// The cat can be pointed at, which shows its name, but never used.
class CatInteractable final : public Engine::Component, public Marovane::IInteractable {
public:
    static void Describe(Engine::TypeBuilder<CatInteractable>&) {}

    bool IsInteractable() const override { return true; }
    bool IsStatic() const override { return false; }
    void ShowHint(Marovane::HintMode mode) override;
    void HideHint() override;
    void BeepHint() override {}
    void OnInteract(Marovane::IActor&) override {}
    void OnWantIntercat() override;
    std::shared_ptr<Marovane::IProximityHint> BeginProximityHint() override;
    bool IsCloseEnoughToInteract(Engine::Vec3) const override { return false; }
    Engine::Vec3 CalculateInteractionPoint(Engine::Vec3) const override;

private:
    void OnCreate() override;

    Engine::Handle<CatTeaseHoverName> hoverName;
    Engine::Handle<Marovane::ISpotlightFocus> spotlight;
};
