#pragma once

#include "engine/graphics/models/Model.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Gives an object a MeshRenderer for the model's own shapes, if it has any, and a descendant for each of
/// its parts. Renderers and parts that are there already are taken over, so one model can replace another.
///
/// In scenes and templates an object's key `model` does this, and `staticModel` with Renderer::isStatic set.
void AddModel(GameObject& object, const Ref<Model>& model, bool isStatic = false);

} // namespace Engine
