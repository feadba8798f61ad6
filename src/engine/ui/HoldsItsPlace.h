#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/EventData.h"

#include <span>
#include <vector>

namespace Engine {

class Canvas;

/// For a card or a control of a screen whose place other screens make room for. They learn where it stands on the
/// display through `Gather` and keep clear of it there, as `KeepsClearOfScreens` does or a screen's own layout,
/// and a tap that lands on it passes through a backdrop with `LetsTapsThrough` of a screen above, to it.
///
/// Its place is held while it shows: while it is enabled and no `CanvasGroup` of its object or above it is faded out
/// whole. One that `holdsWhileHidden` holds it while it is enabled, faded or not, so that nobody moves when it fades
/// in, as a button that may show at any moment while the player paints.
class HoldsItsPlace final : public UiElement {
public:
    bool holdsWhileHidden = false;

    struct Place {
        Rect area;                      ///< In the window's pixels, from its bottom left corner.
        const Canvas* canvas = nullptr; ///< Of its screen.
        bool isShown = false;
        bool holdsWhileHidden = false;
    };

    /// Adds the places that are held on screens other than `asking`'s, or on every screen, given none.
    static void Gather(const Canvas* asking, std::vector<Place>& places);

    /// Whether `object`, or a rectangle above it, holds its place and shows.
    static bool IsShownAt(const GameObject& object);

    static void Describe(TypeBuilder<HoldsItsPlace>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsShown() const;
};

/// For a backdrop of a screen, such as the veil round a card that closes it when tapped: a tap on it that lands on a
/// control of a screen below, which holds its place there, goes to that control instead, as a tap on the feed's
/// folded button unfolds the feed and leaves the bag open.
class LetsTapsThrough final : public UiElement {
public:
    static void Describe(TypeBuilder<LetsTapsThrough>& type);

    /// Takes out of hits, topmost first, those on a backdrop with one of these that lies over a control of another
    /// screen which holds its place and shows.
    static void PassOver(std::vector<RaycastResult>& hits);
};

/// For a rectangle of a screen, such as a note in a corner, that should not stand on a card or a control of
/// another screen that holds its place: where it would, it narrows to the room beside that place, keeping the side
/// at its pivot where it is, and its content takes more lines. Where even `minWidth` would not keep it clear, it
/// steps down below the place, keeping its size, if it `stepsDown`, the place is on a screen that it stands over
/// (by sorting order), and the display has room for it there, as a feed's card does below the title and the close
/// button of a screen that it is unfolded over; else it stands as it would by itself. So two that step down never
/// make way for each other. It keeps its size and place where nothing is in the way.
///
/// A rectangle whose width is fixed keeps that width and never narrows; one whose width comes from its content takes
/// that as its own.
class KeepsClearOfScreens final : public UiElement {
public:
    float gap = 8.0f;       ///< In its own units, kept between it and the place.
    float minWidth = 96.0f; ///< In its own units: as narrow as it goes.
    bool stepsDown = false;

    static void Describe(TypeBuilder<KeepsClearOfScreens>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Where it stands of itself, all in its own units about its own place.
    Rect NaturalArea();
    /// How far below its own place it stands clear of every place, or none where the display has no room there.
    std::optional<float> StepBelow(const Rect& natural, const Canvas& canvas) const;
    void StepDownBy(float distance);

    float authoredMaxWidth = 0.0f;
    float steppedDown = 0.0f; ///< In its parent's units, from its own place.
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<HoldsItsPlace::Place> held;
    std::vector<Rect> places;
    std::vector<Rect> placesUnder; ///< Those on screens that it stands over.
};

} // namespace Engine
