/*
 * Names the hidden top object, links it to its scene, and destroys the tree before the scene
 * expires.
 */
#include "engine/scene/Scene.h"

namespace Engine {

Scene::Scene(std::string name, std::unique_ptr<GameObject> contents) : top(std::move(contents)) {
    top->SetName(std::move(name));
    top->scene = this;
}

void Scene::DestroyObjects() {
    top->DestroyNow();
    Expire();
}

} // namespace Engine
