/*
 * Builds, switches, moves, copies and destroys trees of objects that own their components.
 * Creating, reparenting and destroying all pass through RefreshActive, which settles
 * activeInHierarchy for a subtree and then synchronizes the components of the objects that
 * changed. DestroyNow hands the object to the ComponentScheduler instead of deleting it, so
 * pointers last until the next Collect. The transform is the first component of every object,
 * which GetTransform and cloning rely on.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Text.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Orders -5, 0 and 10 wake in that sequence and are switched off as 10, 0, -5. The sort is stable,
// so equal orders keep their tree order both ways.
void SortForWaking(std::vector<Component*>& components, bool waking) {
    std::ranges::stable_sort(components, {},
                             [waking](const Component* c) { return waking ? c->Order() : -c->Order(); });
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent, const TypeInfo& transformType) {
    auto object = std::make_unique<GameObject>(std::move(name), transformType);
    object->layer = parent ? parent->layer : Layers::standard;
    // Adopting is what wakes the object. Until then it has neither parent nor scene and counts as
    // inactive.
    return parent ? parent->Adopt(std::move(object)) : Scenes::Active().Adopt(std::move(object));
}

GameObject::GameObject(std::string name, const TypeInfo& transformType) : name(std::move(name)) {
    Attach(transformType);
}

GameObject::~GameObject() {
    for (const GameObject* child : std::exchange(children, {}))
        delete child;

    while (!components.empty()) {
        // Components go last to first, so the transform outlives the others. Each has left the
        // list by the time its destructor runs.
        const std::unique_ptr<Component> last(components.back());
        components.pop_back();
    }
}

std::string GameObject::FullPath() const {
    return Parent() ? Parent()->FullPath() + '/' + name : name;
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::count)
        throw std::out_of_range(fmt::format("There is no layer {}.", newLayer));
    layer = newLayer;
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // Reused, so that switching an object on or off allocates nothing. A nested switch finds it taken.
    static std::vector<Component*> spare;
    std::vector<Component*> affected = std::exchange(spare, {});

    // Sets the flags of the whole subtree before the first callback, so no callback sees it half
    // switched.
    SpreadActive(affected);
    if (std::ranges::any_of(affected,
                            [](const Component* c) { return c->Order() != ExecutionOrder::standard; }))
        SortForWaking(affected, activeInHierarchy);
    for (Component* component : affected)
        component->Synchronize();

    affected.clear();
    spare = std::move(affected);
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    // A scene's hidden top has no parent and counts through its scene pointer. A template has
    // neither, so nothing in it becomes active.
    const bool active = activeSelf && !isDying && (scene || (parent && parent->activeInHierarchy));
    // An unchanged result here means unchanged results below, so the walk stops. Switching an
    // object under an inactive parent therefore touches no component.
    if (std::exchange(activeInHierarchy, active) == active)
        return;

    affected.insert(affected.end(), components.begin(), components.end());
    for (GameObject* child : children)
        child->SpreadActive(affected);
}

void GameObject::Destroy() {
    Global<ComponentScheduler>().Defer({this, &GameObject::DestroyNow});
}

void GameObject::DestroyNow() {
    // Ends repeated requests, such as Destroy called twice in a frame, and calls made from this
    // object's own callbacks.
    if (!Life().IsAlive() || isDying)
        return;
    if (!parent && !scene)
        throw std::logic_error(fmt::format("'{}' is a template; destroy its copy.", name));

    // Set first, because it makes SpreadActive switch the whole tree off, and makes Reattach
    // ignore attempts to move this object away.
    isDying = true;
    RefreshActive();

    // A separate list, since the callbacks may change the tree while it is being walked.
    std::vector<Component*> doomed = GetComponentsInChildren<Component>(Inactive::Include);
    SortForWaking(doomed, false);
    for (Component* component : doomed) {
        // An earlier callback may have moved it to safety.
        if (component->Owner().IsOrIsBelow(*this))
            component->FinishDestroying();
    }

    const auto expire = [](GameObject& object) {
        object.Expire();
        for (Component* component : object.components)
            component->Expire();
    };
    // Walks the tree as the callbacks left it, so an object they moved out is not expired.
    Visit(expire, Inactive::Include);

    // Unlink clears parent, so it is kept here for the notification. A scene's hidden top has no
    // parent and is not buried here.
    if (GameObject* formerParent = parent) {
        Unlink();
        Global<ComponentScheduler>().Bury(std::unique_ptr<Object>(this));
        formerParent->Notify(&Component::OnChildrenChanged);
    }
}

GameObject& GameObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

Scene* GameObject::GetScene() const {
    return parent ? parent->GetScene() : scene;
}

// "Arm/Hand" finds the child "Arm" and then looks for "Hand" below it. Only the first child named
// "Arm" is searched, even if a later one has a "Hand".
GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const auto found = std::ranges::find(children, path.substr(0, slash), &GameObject::name);
    if (found == children.end())
        return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

GameObject* GameObject::FindDescendant(std::string_view wantedName) const {
    for (GameObject* child : children) {
        if (GameObject* found = child->name == wantedName ? child : child->FindDescendant(wantedName))
            return found;
    }
    return nullptr;
}

// An object counts as below itself, which lets Reattach reject both itself and its descendants as
// a new parent.
bool GameObject::IsOrIsBelow(const GameObject& other) const {
    return this == &other || (parent && parent->IsOrIsBelow(other));
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (!newParent && !GetScene())
        throw std::logic_error(fmt::format("'{}' is in no scene.", name));
    Reattach(newParent ? *newParent : *GetScene()->top, keep);
}

void GameObject::MoveToScene(Scene& destination) {
    Reattach(*destination.top, Keep::World);
}

void GameObject::MakePersistent() {
    MoveToScene(Scenes::Persistent());
}

void GameObject::Reattach(GameObject& newParent, Keep keep) {
    if (parent == &newParent || isDying)
        return;
    // Without a parent this is the root of a template or the hidden top of a scene, and neither
    // may move. A parent from its own subtree would close a cycle cut off from the scene.
    if (!parent || !newParent.Life().IsAlive() || newParent.IsOrIsBelow(*this))
        throw std::logic_error(
            fmt::format("'{}' cannot be put below '{}'.", FullPath(), newParent.FullPath()));

    NotifyTree(&Component::OnBeforeParentChanged);
    GameObject& formerParent = *parent;
    Transform& transform = GetTransform();
    // Taken before unlinking, because the world placement depends on the old parent.
    const Placement world{transform.Position(), transform.Rotation(), transform.LossyScale()};

    Unlink();
    Link(newParent);
    if (keep == Keep::World) {
        transform.SetPositionAndRotation(world.position, world.rotation);
        transform.SetLossyScale(world.scale);
    }

    // Waits until the placement is restored, so callbacks that switch components on or off see the
    // final position.
    RefreshActive();
    NotifyTree(&Component::OnParentChanged);
    formerParent.Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
}

// Takes over ownership through the children list but leaves activity alone. Callers that link into
// a scene must call RefreshActive afterwards.
void GameObject::Link(GameObject& newParent) {
    parent = &newParent;
    newParent.children.push_back(this);
    GetTransform().MarkMoved();
    GetTransform().OnAttached();
}

// Needs a parent, since the old pointer is dereferenced. Ownership falls to the caller, who must
// link or bury the object.
void GameObject::Unlink() {
    std::erase(std::exchange(parent, nullptr)->children, this);
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *child.release();
    adopted.Link(*this);
    adopted.RefreshActive();
    Notify(&Component::OnChildrenChanged);
    return adopted;
}

int GameObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin())
                  : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent)
        return;

    // With 4 children, 9 becomes 3 and -1 becomes 0.
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;

    std::erase(parent->children, this);
    // The index refers to the list without this object. Moving B to 3 in A B C D leaves A C D,
    // then gives A C D B.
    parent->children.insert(parent->children.begin() + index, this);
    parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::Notify(void (Component::*callback)()) {
    // Indexed, because a callback may add components and reallocate the list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->lifecycle.created && !components[i]->lifecycle.destroyed)
            components[i]->Run(callback);
    }
}

void GameObject::NotifyTree(void (Component::*callback)()) {
    Visit([callback](GameObject& object) { object.Notify(callback); }, Inactive::Include);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    component.Synchronize();
    return component;
}

Component& GameObject::Attach(const TypeInfo& type) {
    std::unique_ptr<Object> object = type.Create();
    auto* component = dynamic_cast<Component*>(object.get());
    // The first component must be a Transform and no later one may be. For a second Transform,
    // empty() is false and the cast succeeds, so the two sides differ and it throws.
    if (!component || components.empty() != (dynamic_cast<Transform*>(component) != nullptr))
        throw std::invalid_argument(fmt::format("{} cannot be added to '{}'.", type.id.Name(), name));

    component->gameObject = this;
    components.push_back(static_cast<Component*>(object.release()));
    return *component;
}

void GameObject::Remove(Component& component) {
    std::erase(components, &component);
    Global<ComponentScheduler>().Bury(std::unique_ptr<Object>(&component));
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    // Everything must exist before a reference can be pointed at it.
    CloneMap clones;
    ComponentPairs pairs;
    std::unique_ptr<GameObject> copy = CloneStructure(clones, pairs);

    for (const auto& [original, duplicate] : pairs)
        duplicate->CopyFrom(*original, clones);
    copy->Visit([](const GameObject& object) { object.GetTransform().MarkMoved(); }, Inactive::Include);
    return copy;
}

std::unique_ptr<GameObject> GameObject::CloneStructure(CloneMap& clones, ComponentPairs& pairs) const {
    auto copy = std::make_unique<GameObject>(name, GetTransform().GetType());
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    clones.Add(*this, *copy);

    for (const Component* component : components) {
        Component& duplicate =
            component == components.front() ? copy->GetTransform() : copy->Attach(component->GetType());
        clones.Add(*component, duplicate);
        pairs.emplace_back(component, &duplicate);
    }

    for (const GameObject* child : children) {
        // The parent's children list becomes the owner. No RefreshActive is needed, since the copy
        // is outside every scene.
        if (child->isCopied)
            child->CloneStructure(clones, pairs).release()->Link(*copy);
    }
    return copy;
}

void GameObject::FailMissing(TypeId type) const {
    throw std::logic_error(fmt::format("'{}' has no {}.", FullPath(), type.Name()));
}

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive);
    type.Method("Destroy", &GameObject::Destroy);
}

} // namespace Engine
