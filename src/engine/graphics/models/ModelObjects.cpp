/*
 * Hangs a model's shapes on an object and its parts on named descendants, reusing renderers and
 * children already there.
 */
#include "engine/graphics/models/ModelObjects.h"

#include "engine/graphics/MeshRenderer.h"

namespace Engine {
namespace {

void ShowMesh(GameObject& object, const Ref<Model>& mesh, bool isStatic) {
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer && mesh && !mesh->Indices().empty())
        renderer = &object.AddComponent<MeshRenderer>();

    // An existing renderer is handed even a null or empty mesh, replacing its previous one.
    if (renderer) {
        renderer->SetSharedMesh(mesh);
        renderer->isStatic = isStatic;
    }
}

} // namespace

void AddModel(GameObject& object, const Ref<Model>& model, bool isStatic) {
    ShowMesh(object, model, isStatic);
    if (!model)
        return;

    std::map<std::string, GameObject*> joints{{"", &object}};
    for (const ModelPart& part : model->parts) {
        // Throws if the parent isn't recorded yet, so parents must precede their children in the
        // list.
        GameObject& parent = *joints.at(part.parent);
        GameObject* joint = parent.FindChild(part.name);
        if (!joint)
            joint = &GameObject::Create(part.name, &parent);

        joint->GetTransform().SetLocalPlacement({part.at, FromEuler(part.turn)});
        // isStatic reaches only the object's own renderer, never a part's.
        ShowMesh(*joint, part.mesh, false);
        joints[part.name] = joint;
    }
}

} // namespace Engine
