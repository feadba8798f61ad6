#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Layers.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Engine {
class Label;
class SpriteRenderer;
} // namespace Engine

namespace Marovane::Presentation {

/// One floating label, which stands above its focus and faces the view. Any of its parts may be missing.
struct HoverName {
    /// Where a shown label falls on the view, in viewport units, and how the world moves it there.
    struct Footprint {
        HoverName* label = nullptr;
        Vec3 position{0.0f}; ///< Above the focus.
        Vec3 risen{0.0f};    ///< How far the layout has moved it from there, in the world.
        Quat rotation;
        Vec2 centre{0.0f};
        Vec2 half{0.0f}; ///< Of the room it keeps: its text, outline and all, with room for it to read apart.
        Vec3 right{0.0f};      ///< The world step that moves it one viewport unit to the right.
        Vec3 up{0.0f};         ///< The same, upwards.
        bool isInView = false; ///< Else it stands above its focus, and the rest means nothing.
    };

    void SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                     bool showHotkey);
    void SetTextColor(Color color);

    /// Fades it out while something in `obstacles` stands between the view and it, and back in once it is clear.
    void FollowSight(const Footprint& footprint, const IViewport& viewport, LayerMask obstacles);

    /// None while it is hidden.
    std::optional<Footprint> Measure(const IViewport& viewport);
    /// How strongly it shows now, from 0 to 1.
    float Strength() const { return color.a * sight; }
    void SetOutshone(bool value);
    /// Puts it where its footprint now says. Where the layout moves it afresh, as when two people pass and their
    /// names change places, it glides there rather than jumps.
    void Place(const Footprint& footprint);
    /// Forgets where it last stood, so that it next shows at its place at once.
    void Unplace() { isRiseKnown = false; }

    Handle<Transform> transform;
    Handle<Label> title;
    Handle<SpriteRenderer> button;
    Handle<SpriteRenderer> gradient;

    Handle<Transform> targetTransform;
    float offset = 0.0f;

    Color color = Color::white;
    float sight = 1.0f;      ///< From 0 while hidden behind a wall to 1 in the open.
    bool isOutshone = false; ///< Another label shows the same focus more strongly, and this one stands down.
    bool isSightKnown = false; ///< Not yet, for a new focus: it starts as it is seen, without a fade.
    Vec3 shownRise{0.0f}; ///< How far it stands from its focus's place, on its way to where it is laid out.
    bool isRiseKnown = false; ///< Not yet, for a new focus or one that was hidden.

private:
    void ShowColor() const;
};

/// Keeps one footprint for each focus, the strongest, since a person has one name however many lend it: the
/// name that the pointer shows and the one that nearness shows would otherwise stand one above the other.
void KeepOneNameEach(std::vector<HoverName::Footprint>& footprints);

/// Moves labels within the edges of the view, and apart where they would cover one another: a lower one
/// keeps its place, and the one above it rises.
void LayOutHoverNames(std::vector<HoverName::Footprint>& footprints);

/// Owns the scene's name labels, and lends them out. A loan may outlive it. The shown ones are laid out
/// together, every frame.
class MonoActorHoverName final : public InjectBehaviour, public IActorHoverName {
public:
    static void Describe(TypeBuilder<MonoActorHoverName>& type);

    void SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                     bool showHotkey) override;
    std::shared_ptr<ITemporaryActorHoverName> GetTemporary() override;

private:
    class TemporaryActorHoverName;

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IActorHoverName>(this); }
    void OnCreate() override;
    void OnLateUpdate() override;

    HoverName CreateLabel() const;

    Handle<Label> title; ///< On a child, which is also copied for every label that is lent.
    Handle<SpriteRenderer> button;
    Handle<SpriteRenderer> gradient;
    Curve animCurve;
    Ref<Template> particle;
    LayerMask obstacles{0}; ///< What hides a name behind it, as a wall does.

    HoverName baseHoverName;
    std::vector<HoverName> hoverNames;
    std::vector<std::size_t> pool;                ///< Which of them are not on loan.
    std::vector<HoverName::Footprint> footprints; ///< This frame's, kept for the room.
    std::vector<Rect> standing; ///< Where the shown ones stand on the view, kept for the room.
};

} // namespace Marovane::Presentation
