/*
 * Makes the UI's types known to a type registry, together with the 'rect' transform kind and the
 * object keys 'text' and 'icon'. When data uses one of these keys, its reader takes the graphic of
 * that kind that the object already has, or adds one, and fills it from the node.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GiveWayToScreens.h"
#include "engine/ui/HoldsItsPlace.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StaysClearOfOthers.h"
#include "engine/ui/StaysOverBubbles.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/SelectedFirst.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/ToggleLook.h"
#include "engine/ui/drawing/Icon.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/drawing/Panel.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/ShrinkToFit.h"
#include "engine/ui/layout/UprightPlace.h"

namespace Engine {

namespace {

/// The first such graphic that the object has from its template, or else a new one on the object itself.
template<class T>
T& FindOrAdd(const DataNode& node, GameObject& object) {
    // Checked before anything is added, since a UI element requires a rectangle on its own object.
    if (!RectTransform::Of(&object))
        node.Fail("this object needs a 'rect:'");

    // Inactive ones count too: an icon that its template keeps switched off would otherwise be
    // missed, and a second one added.
    T* found = object.GetComponentInChildren<T>(Inactive::Include);
    return found ? *found : object.AddComponent<T>();
}

void ReadText(const DataNode& node, GameObject& object, DataReader&) {
    FindOrAdd<Label>(node, object).SetText(node.Text());
}

/// A button keeps its icon switched off until it is given one.
void ReadIcon(const DataNode& node, GameObject& object, DataReader&) {
    Icon& icon = FindOrAdd<Icon>(node, object);
    icon.SetSprite(Icon::Require(node));
    // Only an icon on another object, such as a child from the template, is switched on here. One
    // on the object itself leaves that object's own active state as it was.
    if (&icon.Owner() != &object)
        icon.Owner().SetActive(true);
}

} // namespace

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<RectTransform>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<Mask>();
    registry.Add<RowLayout>();
    registry.Add<ColumnLayout>();
    registry.Add<GridLayout>();
    registry.Add<ShrinkToFit>();
    registry.Add<UprightPlace>();

    registry.Add<Font>();
    registry.Add<Label>();
    registry.Add<Icon>();
    registry.Add<Panel>();
    registry.Add<Image>();
    registry.Add<RawImage>();

    registry.Add<EventSystem>();
    registry.Add<EventTrigger>();
    registry.Add<GraphicRaycaster>();

    registry.Add<GiveWayToScreens>();
    registry.Add<StaysClearOfOthers>();
    registry.Add<StaysOverBubbles>();
    registry.Add<HoldsItsPlace>();
    registry.Add<LetsTapsThrough>();
    registry.Add<KeepsClearOfScreens>();
    registry.Add<Selectable>();
    registry.Add<SelectedFirst>();
    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<ToggleLook>();
    registry.Add<Slider>();
    registry.Add<Scrollbar>();
    registry.Add<ScrollView>();
    registry.Add<InputField>();

    // This is the 'rect:' that the readers of the two keys below ask for.
    registry.AddTransformKind<RectTransform>("rect");
    registry.AddObjectKey("text", ReadText);
    registry.AddObjectKey("icon", ReadIcon);
}

} // namespace Engine
