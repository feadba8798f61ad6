/*
 * Holds what renderers have in common: their materials, property blocks for single slots, bounds,
 * and a list of those enabled. Materials are read through SharedMaterials, which falls back to a
 * subclass's defaults, and are copied for this renderer only when OwnMaterial is asked.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/EnabledList.h"

namespace Engine {
namespace {

// Slot 2 of an empty list makes it three long. A negative slot does not grow it, and at() throws.
// Growing may move the elements, so earlier references into the list do not outlast it.
template<class T>
T& GrownTo(std::vector<T>& slots, int slot) {
    if (slot >= std::ssize(slots))
        slots.resize(slot + 1);
    return slots.at(slot);
}

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("materials", &Renderer::materials);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("receivesShadows", &Renderer::receivesShadows);
    type.Field("isStatic", &Renderer::isStatic);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("renderingLayerMask", &Renderer::renderingLayerMask);
    type.Field("lightProbeUsage", &Renderer::lightProbeUsage);
}

std::span<Renderer* const> Renderer::All() {
    return EnabledList<Renderer>::All();
}

void Renderer::OnEnable() {
    EnabledList<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    EnabledList<Renderer>::Remove(this);
}

const std::vector<Ref<Material>>& Renderer::SharedMaterials() const {
    const auto* defaults = materials.empty() ? DefaultMaterials() : nullptr;
    return defaults ? *defaults : materials;
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(SharedMaterials()) ? SharedMaterials()[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    // Starts from the list in effect, so that replacing one slot of the defaults keeps the others.
    materials = SharedMaterials();
    GrownTo(materials, slot) = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    const Ref<Material> current = SharedMaterial(slot);
    if (!current)
        return nullptr;

    std::shared_ptr<Material> own = GrownTo(ownMaterials, slot).lock();
    // The copy is kept by a weak pointer. If the slot has since been given another material, or
    // the copy is gone, the two differ and the current one is cloned; otherwise a second call
    // returns the same copy.
    if (own != current) {
        own = current->Clone();
        ownMaterials[slot] = own;
        SetSharedMaterial(own, slot);
    }
    return own;
}

std::vector<std::shared_ptr<Material>> Renderer::OwnMaterials() {
    std::vector<std::shared_ptr<Material>> copies;
    // A slot without a material adds a null, so that positions in the result match the slots.
    for (int slot = 0; slot < std::ssize(SharedMaterials()); ++slot)
        copies.push_back(OwnMaterial(slot));
    return copies;
}

PropertyBlock& Renderer::SlotProperties(int slot) {
    return GrownTo(slotProperties, slot);
}

const PropertyBlock* Renderer::FindSlotProperties(int slot) const {
    return slot >= 0 && slot < std::ssize(slotProperties) ? &slotProperties[slot] : nullptr;
}

Bounds Renderer::LocalBounds() const {
    return localBoundsOverride ? *localBoundsOverride : MeshBounds();
}

Bounds Renderer::WorldBounds() const {
    // A world override is taken as it is and does not follow the transform; a local one does.
    return worldBoundsOverride ? *worldBoundsOverride : LocalBounds().Transformed(ModelMatrix());
}

void Renderer::ResetBounds() {
    localBoundsOverride.reset();
    worldBoundsOverride.reset();
}

Mat4 Renderer::ModelMatrix() const {
    return GetTransform().LocalToWorld();
}

} // namespace Engine
