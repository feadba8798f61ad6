/*
 * Builds a template's tree in two passes. In the first, Create makes each object, bare or as a
 * clone of another template, and Build applies the node's keys to it and descends into its
 * children. Component fields are not read on the way but queued in `unread`. Read goes through
 * that queue once the whole tree stands, so that a field can refer to an object written further
 * down.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/base/Text.h"
#include "engine/scene/Layers.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

const TypeInfo& TransformTypeFor(const DataNode& node) {
    for (const auto& [key, type] : Global<TypeRegistry>().TransformKinds()) {
        if (node.Find(key))
            return *type;
    }
    return TypeOf<Transform>();
}

/// Takes along whatever lies below it on the same layer.
void MoveToLayer(GameObject& object, int layer) {
    // The former layer is copied because the walk changes the object's own. Going from layer 0 to
    // 5, a child on 0 follows and a child on 3 stays.
    const auto move = [former = object.Layer(), layer](GameObject& below) {
        if (below.Layer() == former)
            below.SetLayer(layer);
    };
    object.Visit(move, Inactive::Include);
}

} // namespace

TemplateReader::TemplateReader(std::string fileKey)
    : reader{std::move(fileKey)},
      knownKeys{"name",     "template", "active",     "tag",      "layer",     "position",
                "rotation", "scale",    "components", "children", "overrides", "remove"} {
    // Registered keys join the fixed ones, or AllowKeys in Build would not know them. Types
    // registered after this point are not included.
    for (const auto& entry : Global<TypeRegistry>().TransformKinds())
        knownKeys.push_back(entry.first);
    for (const auto& entry : Global<TypeRegistry>().ObjectKeys())
        knownKeys.push_back(entry.first);
}

void TemplateReader::Read(const DataNode& node, Template& result) {
    result.root = Create(node, nullptr);
    // Set before Build, so a "name" key in the data wins over the asset's name.
    result.root->SetName(result.Name());
    Build(node, *result.root);

    for (const UnreadFields& fields : unread) {
        DataReader inObject{reader.fileKey, &fields.component->Owner(), fields.isOverride};
        fields.component->Read(*fields.node, inObject);
    }
    // Set last on purpose: a template that is reached again while it is still being read is found
    // incomplete, and Create reports the loop.
    result.isComplete = true;
}

std::unique_ptr<GameObject> TemplateReader::Create(const DataNode& node, const GameObject* parent) {
    const DataNode* key = node.Find("template");
    if (!key) {
        auto object = std::make_unique<GameObject>("Object", TransformTypeFor(node));
        // A bare object starts on its parent's layer, which Build has settled before it makes any
        // children.
        object->SetLayer(parent ? parent->Layer() : Layers::standard);
        return object;
    }

    const auto base = ReadAs<Ref<Template>>(*key, reader);
    if (!base || !base->isComplete)
        key->Fail("this template is empty, or leads back to the one that uses it");

    std::unique_ptr<GameObject> object = base->Root().Clone();
    // Only a clone on the standard layer takes its parent's: under a parent on layer 4 it moves to
    // 4, while one authored on layer 2 stays there.
    if (parent && object->Layer() == Layers::standard)
        MoveToLayer(*object, parent->Layer());
    return object;
}

// The order matters. Removal comes before "components", so an entry of a removed type adds a new
// component and does not override the old one. Overrides come before "children", so their paths
// are resolved before this node's own children exist.
void TemplateReader::Build(const DataNode& node, GameObject& object) {
    node.AllowKeys(knownKeys);
    ReadProperties(node, object);
    ReadPlacement(node, object.GetTransform());
    if (const DataNode* names = node.Find("remove"))
        RemoveComponents(*names, object);

    for (const auto& [key, build] : Global<TypeRegistry>().ObjectKeys()) {
        if (const DataNode* value = node.Find(key))
            build(*value, object, reader);
    }

    if (const DataNode* list = node.Find("components"))
        AddComponents(*list, object);
    if (const DataNode* overrides = node.Find("overrides"))
        ApplyOverrides(*overrides, object);
    if (const DataNode* children = node.Find("children")) {
        // Each child is adopted before it is built, so it already has its place in the tree when
        // its keys are applied.
        for (const DataNode& child : children->List())
            Build(child, object.Adopt(Create(child, &object)));
    }
}

void TemplateReader::ReadProperties(const DataNode& node, GameObject& object) {
    if (const DataNode* name = node.Find("name"))
        object.SetName(name->Text());
    if (const DataNode* tag = node.Find("tag"))
        object.SetTag(tag->Text());
    if (const DataNode* active = node.Find("active"))
        object.SetActive(active->Bool());
    if (const DataNode* layer = node.Find("layer"))
        MoveToLayer(object, Layers::ReadLayer(*layer));
}

void TemplateReader::ReadPlacement(const DataNode& node, Transform& transform) {
    // A key that is absent leaves the value alone, which for a clone is the one its template gave
    // it.
    if (const DataNode* position = node.Find("position"))
        transform.SetLocalPosition(ReadAs<Vec3>(*position, reader));
    if (const DataNode* rotation = node.Find("rotation"))
        transform.SetLocalRotation(ReadAs<Quat>(*rotation, reader));
    if (const DataNode* scale = node.Find("scale"))
        transform.SetLocalScale(ReadAs<Vec3>(*scale, reader));

    for (const auto& [key, type] : Global<TypeRegistry>().TransformKinds()) {
        const DataNode* fields = node.Find(key);
        // An object's kind of transform is fixed when it is created, so a key for another kind
        // cannot be honoured. Only the exact type matches.
        if (fields && transform.GetType().id != type->id)
            fields->Fail(fmt::format("the template's own object has no '{}'", key));
        if (fields)
            unread.push_back({&transform, fields, true});
    }
}

void TemplateReader::RemoveComponents(const DataNode& names, GameObject& object) {
    for (const DataNode& name : names.List()) {
        const TypeInfo& type = Global<TypeRegistry>().Require(name.Text(), name);
        // Fetched anew for each name, since the removal before it changed the list. A name removes
        // the first component of that type, so writing it twice removes two.
        const auto components = object.Components();
        const auto found =
            std::ranges::find(components, type.id, [](Component* c) { return c->GetType().id; });
        if (found == components.end())
            name.Fail(fmt::format("'{}' has no {}", object.Name(), name.text));
        (*found)->DestroyNow();
    }
}

void TemplateReader::AddComponents(const DataNode& list, GameObject& object) {
    // The nth entry of a type overrides the nth component of that type that is there already; the rest are
    // added.
    std::vector<Component*> inherited(object.Components().begin(), object.Components().end());

    for (const DataNode& entry : list.List()) {
        if (entry.tag.empty())
            entry.Fail("a component begins with its type, as in !Spinner");

        const TypeInfo& type = Global<TypeRegistry>().Require(entry.tag, entry);
        const auto found =
            std::ranges::find(inherited, type.id, [](Component* c) { return c->GetType().id; });
        if (found != inherited.end()) {
            unread.push_back({*found, &entry, true});
            // Taking the match out is what makes the counting work: with 2 inherited Spinners, the
            // first two !Spinner entries override them in turn and a third adds a new one.
            inherited.erase(found);
            continue;
        }

        try {
            unread.push_back({&object.AddComponent(type), &entry, false});
        } catch (const std::logic_error& refusal) {
            // Turns the refusal into an error at the entry that caused it.
            entry.Fail(refusal.what());
        }
    }
}

void TemplateReader::ApplyOverrides(const DataNode& overrides, GameObject& object) {
    const DataReader inObject{reader.fileKey, &object};
    for (std::size_t i = 0; i < overrides.Keys().size(); ++i) {
        const DataNode& path = overrides.keys[i];
        // The cast relies on having asked for a GameObject.
        auto* target = static_cast<GameObject*>(inObject.ReadReference(path, WantedType::Of<GameObject>()));
        // A path can resolve to an object elsewhere in the tree, which this node has no business
        // changing.
        if (!target->IsOrIsBelow(object))
            path.Fail(fmt::format("'{}' is not inside '{}'", path.text, object.Name()));
        // Keys and items run in parallel. The target goes through the full Build, so an override
        // may itself add, remove or override.
        Build(overrides.items[i], *target);
    }
}

} // namespace Engine
