#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Transform.h"
#include "engine/scene/data/TypeBuilder.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

class Scene;

enum class Inactive { Skip, Include };

/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

/// A node of a scene or of a template. It owns its components and its children.
///
/// Creating and switching on or off run the components' callbacks at once. A reference or pointer to an
/// object or a component is good until the end of the frame, whatever is destroyed; keep a Handle for any
/// longer.
class GameObject final : public Object {
public:
    /// An active object below `parent`, on its layer, or else at the top of the active scene.
    template<std::derived_from<Transform> TransformType = Transform>
    static GameObject& Create(std::string name, GameObject* parent = nullptr) {
        return Create(std::move(name), parent, TypeOf<TransformType>());
    }
    static GameObject& Create(std::string name, GameObject* parent, const TypeInfo& transformType);

    /// An object outside every scene, as a template's are. None of its callbacks run.
    GameObject(std::string name, const TypeInfo& transformType);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// "Town/Fountain/Spout", for log lines.
    std::string FullPath() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    Transform& GetTransform() const { return static_cast<Transform&>(*components.front()); }

    // Switching on and off

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame, with everything below it.
    void Destroy();

    /// Runs the callbacks and expires the handles inside this call. The memory lasts until the frame's end.
    void DestroyNow();

    // The hierarchy

    /// Null at the top of a scene or a template.
    GameObject* Parent() const { return parent && !parent->scene ? parent : nullptr; }
    GameObject& Root();

    /// Null for a template's objects.
    Scene* GetScene() const;

    /// Copy these before a loop that adds, removes or reorders children.
    std::span<GameObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }

    /// By name, or by a path such as "Arm/Hand". Inactive ones count, here and below.
    GameObject* FindChild(std::string_view path) const;

    /// The first of that name anywhere below, depth first.
    GameObject* FindDescendant(std::string_view wantedName) const;
    bool IsOrIsBelow(const GameObject& other) const;

    /// Becomes the last child. With no parent it goes to the top of its scene.
    void SetParent(GameObject* newParent, Keep keep = Keep::World);
    void MoveToScene(Scene& destination);

    /// Moves it to the top of the scene that is never unloaded.
    void MakePersistent();

    int SiblingIndex() const;

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    /// Leaves it out of its parent's copies: for children that a component makes again by itself.
    void ExcludeFromCopies() { isCopied = false; }

    /// This object, then everything below it, depth first. Skipping passes over switched-off descendants.
    template<class Visitor>
    void Visit(Visitor&& visitor, Inactive inactive = Inactive::Skip) {
        visitor(*this);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->activeSelf || inactive == Inactive::Include)
                children[i]->Visit(visitor, inactive);
        }
    }

    // Components. Every search takes a class or an interface, and looks at this object first.

    /// On an active object, OnCreate and OnEnable run inside the call.
    template<std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// As above, but `configure` sets its fields before any callback runs.
    template<std::derived_from<Component> T, std::invocable<T&> Configure>
    T& AddComponent(Configure&& configure) {
        auto& component = static_cast<T&>(Attach(TypeOf<T>()));
        configure(component);
        static_cast<Component&>(component).Synchronize();
        return component;
    }

    std::span<Component* const> Components() const { return components; }

    template<class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template<class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component)
            FailMissing(TypeId::Of<T>());
        return *component;
    }

    template<class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    template<class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
    }

    template<class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->activeSelf || inactive == Inactive::Include)
                match = children[i]->GetComponentInChildren<T>(inactive);
        }
        return match;
    }

    template<class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        Visit([&](const GameObject& object) { object.AppendComponents(matches); }, inactive);
        return matches;
    }

    template<class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        for (const GameObject* object = this; object && !match; object = object->Parent()) {
            if (object->activeInHierarchy || inactive == Inactive::Include)
                match = object->GetComponent<T>();
        }
        return match;
    }

    template<class T>
    std::vector<T*> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        for (const GameObject* object = this; object; object = object->Parent()) {
            if (object->activeInHierarchy || inactive == Inactive::Include)
                object->AppendComponents(matches);
        }
        return matches;
    }

    // For templates and scenes

    /// A copy of this tree, outside every scene: authored fields only, with inner references pointing into
    /// it.
    std::unique_ptr<GameObject> Clone() const;

    /// Takes in an object from outside every scene as the last child, and wakes it if this one is active.
    GameObject& Adopt(std::unique_ptr<GameObject> child);

    static void Describe(TypeBuilder<GameObject>& type);

private:
    friend class Component;
    friend class Scene;

    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    Component& Attach(const TypeInfo& type);
    void Remove(Component& component);
    void Link(GameObject& newParent);
    void Unlink();
    void Reattach(GameObject& newParent, Keep keep);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void NotifyTree(void (Component::*callback)());
    std::unique_ptr<GameObject> CloneStructure(CloneMap& clones, ComponentPairs& pairs) const;
    [[noreturn]] void FailMissing(TypeId type) const;

    std::string name;
    std::string tag;
    GameObject* parent = nullptr;
    Scene* scene = nullptr; ///< Set only on the hidden object at the very top of a scene.

    // Both own what they point to. They are plain pointers so that callers can have them as spans.
    std::vector<GameObject*> children;
    std::vector<Component*> components;

    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isCopied = true;
    bool isDying = false;
};

} // namespace Engine
