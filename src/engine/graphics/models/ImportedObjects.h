#pragma once

#include "engine/graphics/models/ModelImport.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The objects that stand for an imported model.
struct ImportedObjects {
    GameObject* root = nullptr;
    std::vector<GameObject*> nodes; ///< One for each of the model's nodes, by its index.
};

/// Makes a child of `parent` that holds the model: an object for each node, named as the file names it (made
/// unique, so that a bone can be found by its name), a renderer for each mesh, skinned to the nodes of its skin,
/// and materials of the plain shader in the model's colours and pictures.
ImportedObjects AddImportedModel(GameObject& parent, const ImportedModel& model, std::string name);

} // namespace Engine
