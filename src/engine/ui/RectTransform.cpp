/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size, at once
 * and down through the children. What depends on content waits: a change marks the rectangle and
 * those above it, and ForceUpdateLayout later fits each to its content, lets its elements arrange
 * the children, and goes on down. Both paths end in Resolve, which applies the limits and tells
 * listeners of a new size. Reading from data fills the same fields in a fixed order, since later
 * keys build on what earlier ones set.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/Padding.h"

namespace Engine {

namespace {

/// The anchors that stretch. Those that do not are named by an Alignment.
struct StretchPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const std::array<StretchPreset, 7> stretchPresets = {{
    {"Fill", {0, 0}, {1, 1}},
    {"FillWidth", {0, 0.5f}, {1, 0.5f}},
    {"FillHeight", {0.5f, 0}, {0.5f, 1}},
    {"TopEdge", {0, 1}, {1, 1}},
    {"BottomEdge", {0, 0}, {1, 0}},
    {"LeftEdge", {0, 0}, {0, 1}},
    {"RightEdge", {1, 0}, {1, 1}},
}};

// An alignment gives the same point for both anchors, so neither axis stretches. The preset names
// gathered on the way serve only the message when nothing matches.
std::pair<Vec2, Vec2> AnchorsNamed(const DataNode& node) {
    if (const auto alignment = ParseEnum<Alignment>(node.Text()))
        return {PointOf(*alignment), PointOf(*alignment)};

    std::vector<std::string> names;
    for (const StretchPreset& preset : stretchPresets) {
        if (preset.name == node.text)
            return {preset.min, preset.max};
        names.emplace_back(preset.name);
    }
    for (const EnumEntry& entry : EnumEntries<Alignment>())
        names.emplace_back(entry.name);
    node.Fail(DescribeUnknownName("anchor", node.text, names));
}

/// The node without the keys that are shorthands rather than fields.
DataNode FieldsOf(const DataNode& node, const TypeInfo& type) {
    std::vector<std::string> known = {"anchor", "size", "width", "height", "margin"};
    for (const FieldInfo& field : type.fields)
        known.push_back(field.name);
    node.AllowKeys(known);

    // Keys and items run in parallel, so both are copied at the same index. Shorthands stay out,
    // as Read handles them itself.
    DataNode fields{.kind = DataNode::Kind::Map, .file = node.file, .line = node.line};
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (type.FindField(node.keys[i].text)) {
            fields.keys.push_back(node.keys[i]);
            fields.items.push_back(node.items[i]);
        }
    }
    return fields;
}

} // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

RectTransform& RectTransform::Require(const GameObject& object) {
    RectTransform* rect = Of(&object);
    if (!rect)
        throw std::logic_error(
            fmt::format("'{}' is part of a screen, so it needs a 'rect:'.", object.FullPath()));
    return *rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max)
        return;

    anchorMin = min;
    anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value)
        Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    SetAnchoredPosition3D({value, LocalPosition().z});
}

// Needs no Resolve: children are anchored in LocalRect, which depends on pivot and size but not on
// position.
void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    anchoredPosition = Vec2(value);
    // The base is called by name, since the override would work the anchored position back out of
    // this one.
    Transform::SetLocalPosition({AnchorPoint() + anchoredPosition, value.z});
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The offset is stored, so that the rectangle keeps its distance from the anchors when its
    // parent changes size.
    anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) == value)
        return;

    // The whole length is remembered apart, because Place and FitToContent overwrite sizeDelta.
    // With a span of 100 and a delta of -20 it is 80.
    fixedSize = AnchorSpan() + sizeDelta;
    Changed();
}

void RectTransform::SetSize(Vec2 value) {
    SetSizeDelta(value - AnchorSpan());
}

void RectTransform::SetSize(RectAxis axis, float value) {
    Vec2 delta = sizeDelta;
    delta[axis] = value - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, Axis::forward};
    const std::optional<float> distance = Plane::Through(Position(), Forward()).Intersect(ray);
    // With a camera, a hit behind it does not count. On a flat canvas the ray merely starts at
    // depth 0, so a plane at either side of that is accepted.
    if (!distance || (camera && *distance < 0.0f))
        return std::nullopt;
    return Vec2(InverseTransformPoint(ray.PointAt(*distance)));
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 localPoint, const Camera* camera) const {
    const Vec3 world = TransformPoint({localPoint, 0});
    return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    // A rectangle that is scaled to nothing maps every point onto its pivot.
    const Vec3 scale = LossyScale();
    const std::optional<Vec2> point = ScreenToLocalPoint(screenPoint, camera);
    return scale.x != 0.0f && scale.y != 0.0f && point && LocalRect().Contains(*point);
}

void RectTransform::SetSizing(RectAxis axis, Sizing value) {
    sizing[axis] = value;
    MarkLayoutDirty();
}

void RectTransform::SetIgnoresLayout(bool value) {
    ignoresLayout = value;
    MarkLayoutDirty();
}

float RectTransform::PreferredWidth() {
    if (sizing[horizontalAxis] == Sizing::Fixed)
        return WithinLimits(horizontalAxis, fixedSize.x);

    float width = 0.0f;
    for (UiElement* element : elements)
        width = std::max(width, element->PreferredWidth());
    return WithinLimits(horizontalAxis, width);
}

// The height of content can depend on its width, so the caller settles the width first and passes
// it in.
float RectTransform::PreferredHeight(float width) {
    if (sizing[verticalAxis] == Sizing::Fixed)
        return WithinLimits(verticalAxis, fixedSize.y);

    float height = 0.0f;
    for (UiElement* element : elements)
        height = std::max(height, element->PreferredHeight(width));
    return WithinLimits(verticalAxis, height);
}

float RectTransform::WithinLimits(RectAxis axis, float length) const {
    return axis == horizontalAxis ? Clamp(length, minWidth, maxWidth) : Clamp(length, minHeight, maxHeight);
}

// The current size is not cut here; the limit takes effect the next time Resolve or a preferred
// size is worked out.
void RectTransform::SetMaxWidth(float value) {
    maxWidth = value;
    MarkLayoutDirty();
}

// Anchors go to the parent's top left corner, and must be set before AnchorPoint reads them. In a
// parent from (-100, -50) to (100, 50), an area at (-100, 20) of 60 by 30 with a centred pivot has
// its pivot at (-70, 35), so the anchored position is (30, -15). It calls Resolve rather than
// Changed, which would ask for layout again during layout.
void RectTransform::Place(const Rect& area) {
    anchorMin = anchorMax = {0.0f, 1.0f};
    sizeDelta = area.Size();
    anchoredPosition = area.Min() + area.Size() * pivot - AnchorPoint();
    Resolve();
}

// Goes all the way up, since a new size here may change what every rectangle above asks for.
void RectTransform::MarkLayoutDirty() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect())
        rect->needsLayout = true;
}

void RectTransform::ForceUpdateLayout() {
    // Cleared first, so that a mark made by a listener during this pass survives for another one.
    // The order then matters: own size, the children's places, and only then the children's own
    // layout.
    needsLayout = false;
    if (!IsPlacedByParent())
        FitToContent();

    // By index, since whoever hears of a new size may add or remove things.
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i]->Arrange();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        RectTransform* child = Of(&Owner().Child(i));
        if (child && child->Owner().IsActiveSelf())
            child->ForceUpdateLayout();
    }
}

// Asks the parent's gathered elements, which leave out disabled ones, so under a disabled row a
// child fits itself again.
bool RectTransform::IsPlacedByParent() const {
    const RectTransform* parent = ParentRect();
    return parent && !ignoresLayout && std::ranges::any_of(parent->elements, &UiElement::PlacesChildren);
}

void RectTransform::FitToContent() {
    const bool fitsWidth = sizing[horizontalAxis] == Sizing::Fit;
    const bool fitsHeight = sizing[verticalAxis] == Sizing::Fit;
    if (!fitsWidth && !fitsHeight)
        return;

    // The height is asked for at the new width, not at the one from before.
    const float width = fitsWidth ? PreferredWidth() : size.x;
    // Written directly, because SetSizeDelta would mark the layout dirty and overwrite fixedSize.
    if (fitsWidth)
        sizeDelta.x = width - AnchorSpan().x;
    if (fitsHeight)
        sizeDelta.y = PreferredHeight(width) - AnchorSpan().y;
    Resolve();
}

void RectTransform::GatherElements() {
    elements.clear();
    Owner().AppendComponents(elements);
    std::erase_if(elements, [](const UiElement* element) { return !element->IsActiveAndEnabled(); });
    MarkLayoutDirty();
}

void RectTransform::OnAttached() {
    Changed();
}

void RectTransform::Changed() {
    MarkLayoutDirty();
    Resolve();
}

// The new size is stored before the children resolve, as they read it through ParentArea. They
// resolve even if it is unchanged, since a moved pivot shifts LocalRect. Listeners come last and
// find the children in place. sizeDelta keeps the length without limits: 300 wanted under a
// maximum of 200 gives 200 now, and 300 once the limit is lifted and this runs again.
void RectTransform::Resolve() {
    SetAnchoredPosition(anchoredPosition);

    const Vec2 wanted = AnchorSpan() + sizeDelta;
    const Vec2 resolved(WithinLimits(horizontalAxis, wanted.x), WithinLimits(verticalAxis, wanted.y));
    const bool isResized = std::exchange(size, resolved) != resolved;

    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (RectTransform* child = Of(&Owner().Child(i)))
            child->Resolve();
    }
    if (isResized)
        onResized.RaiseGuarded();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

// The pivot also picks the point between the anchors. In a parent from -100 to 100, anchors 0 and
// 1 with a pivot of 0.25 give -50.
Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.Min() + area.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Read(const DataNode& node, DataReader& reader) {
    if (node.IsScalar()) {
        ReadAnchor(node);
        Changed();
        return;
    }

    // The anchor comes first, as it resets the pivot and the stretched axes; fields of their own
    // may then override that.
    const DataNode* anchor = node.Find("anchor");
    if (anchor)
        ReadAnchor(*anchor);
    Transform::Read(FieldsOf(node, GetType()), reader);

    // Anchors given outright are kept, where a length would otherwise bring them together.
    const bool keepsAnchors = node.Find("anchorMin") || node.Find("anchorMax");
    if (const DataNode* both = node.Find("size")) {
        if (both->IsList() && both->items.size() != 2)
            both->Fail("a size is one length or two");
        ReadLength(both->IsList() ? both->items[0] : *both, horizontalAxis, keepsAnchors);
        ReadLength(both->IsList() ? both->items[1] : *both, verticalAxis, keepsAnchors);
    }
    // Read after the size, so a width or height wins over it on its axis.
    if (const DataNode* width = node.Find("width"))
        ReadLength(*width, horizontalAxis, keepsAnchors);
    if (const DataNode* height = node.Find("height"))
        ReadLength(*height, verticalAxis, keepsAnchors);
    // Last, because it needs the final pivot and has to know which axes still stretch. It replaces
    // any position read before.
    if (const DataNode* margin = node.Find("margin"))
        ReadMargin(*margin, reader);
    Changed();
}

void RectTransform::ReadAnchor(const DataNode& node) {
    std::tie(anchorMin, anchorMax) = AnchorsNamed(node);
    // The pivot lands on the edge or corner that is named: TopEdge gives (0.5, 1).
    pivot = (anchorMin + anchorMax) / 2.0f;

    for (const RectAxis axis : {horizontalAxis, verticalAxis}) {
        if (anchorMin[axis] != anchorMax[axis]) {
            sizing[axis] = Sizing::Auto;
            sizeDelta[axis] = 0.0f;
            anchoredPosition[axis] = 0.0f;
        } else if (sizing[axis] == Sizing::Auto) {
            // With nothing to stretch between and no size given, it is as large as its content.
            sizing[axis] = Sizing::Fit;
        }
    }
}

void RectTransform::ReadLength(const DataNode& node, RectAxis axis, bool keepsAnchors) {
    const std::optional<Sizing> named = ParseEnum<Sizing>(node.Text());
    sizing[axis] = named.value_or(Sizing::Fixed);
    if (!named)
        sizeDelta[axis] = fixedSize[axis] = node.Float();

    const bool hasOwnLength = sizing[axis] == Sizing::Fixed || sizing[axis] == Sizing::Fit;
    // Brings stretched anchors to their middle, so that the span is 0 and the delta is the whole
    // length. TopEdge with a width of 200 is centred along the top. Auto and Grow leave the
    // anchors alone.
    if (hasOwnLength && !keepsAnchors)
        anchorMin[axis] = anchorMax[axis] = (anchorMin[axis] + anchorMax[axis]) / 2.0f;
}

void RectTransform::ReadMargin(const DataNode& node, DataReader& reader) {
    const auto margin = ReadAs<Padding>(node, reader);
    // With margins of 10 left and 30 right in a stretched width of 200 and a centred pivot, the
    // offset is -10 and the delta -40: 160 wide, from -90 to 70 about the parent's middle.
    anchoredPosition = glm::mix(margin.BottomLeft(), -margin.TopRight(), pivot);
    for (const RectAxis axis : {horizontalAxis, verticalAxis}) {
        if (anchorMin[axis] != anchorMax[axis])
            sizeDelta[axis] = -margin.Total()[axis];
    }
}

void RectTransform::CopyFrom(const Object& original, const CloneMap& clones) {
    Transform::CopyFrom(original, clones);
    // These two are not among the described fields, so they are copied by hand. The original must
    // be a RectTransform. Resolve then works out the size, which is not described either.
    sizing = static_cast<const RectTransform&>(original).sizing;
    fixedSize = static_cast<const RectTransform&>(original).fixedSize;
    Resolve();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("position", &RectTransform::anchoredPosition);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition); // The name by which clips move it.
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Field("minWidth", &RectTransform::minWidth);
    type.Field("minHeight", &RectTransform::minHeight);
    type.Field("maxWidth", &RectTransform::maxWidth);
    type.Field("maxHeight", &RectTransform::maxHeight);
    type.Field("ignoresLayout", &RectTransform::ignoresLayout);
    type.Method("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    type.Method("SetSizeDelta", &RectTransform::SetSizeDelta);
}

} // namespace Engine
