#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

/// Where a renderer's fill light comes from.
enum class LightProbeUsage { Off, BlendProbes };

/// Something that cameras draw while it is enabled: a mesh, with a material slot for each sub-mesh.
///
/// Transparent materials are drawn by `sortingOrder`, then queue, then from far to near; the sub-meshes of
/// one renderer stay in their order. A renderer with a `sortingHost` is drawn right after its host instead.
class Renderer : public Component {
public:
    bool castsShadows = true;
    bool receivesShadows = true;

    /// A promise that it seldom moves or changes, so that its shadow is drawn once and kept.
    bool isStatic = false;
    int sortingOrder = 0;

    /// When set, its transparent and fading slots take the host's place in the order and are drawn just after
    /// the host's, as a sprite inside a screen is drawn over its canvas and under the screens above. Opaque
    /// slots are unaffected.
    Handle<Renderer> sortingHost;

    /// When set, the corners in the world of a flat rectangle: it draws only the pixels inside that rectangle as a
    /// camera sees it, as a model on a screen is cut at the edge of its mask.
    std::optional<std::array<Vec3, 4>> cutTo;

    /// Lit only by the lights whose own mask shares a bit with this one.
    std::uint32_t renderingLayerMask = 1;

    /// BlendProbes takes the fill from the light probes near it (see LightProbeGroup), Off the scene's.
    LightProbeUsage lightProbeUsage = LightProbeUsage::Off;

    /// When set, lamps and probes are chosen as if the renderer stood at this point rather than where its
    /// bounds are.
    Handle<Transform> lightAnchor;

    static void Describe(TypeBuilder<Renderer>& type);

    /// The enabled renderers, in the order in which they were enabled.
    static std::span<Renderer* const> All();

    /// An empty slot draws nothing. With no slots at all, the kind of renderer may supply its own.
    const std::vector<Ref<Material>>& SharedMaterials() const;
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }
    void SetSharedMaterial(Ref<Material> material, int slot = 0);

    /// A copy of the slot's material for this renderer alone, made on the first call. None for an empty slot.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    std::vector<std::shared_ptr<Material>> OwnMaterials();

    /// Values that win over the materials', for all slots or for one. `_Opacity` below 1 fades the renderer, and
    /// `_Faded` above 0 fades it for the cameras alone, its shadow whole.
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& Properties() const { return properties; }
    PropertyBlock& SlotProperties(int slot);
    const PropertyBlock* FindSlotProperties(int slot) const;

    /// Whether it has values of its own, for all slots or for any one, even an emptied block: a batch that
    /// draws it merged with others would lose them.
    bool HasOwnValues() const { return !properties.IsEmpty() || !slotProperties.empty(); }

    /// What is used for culling and sorting. Valid while inactive too.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    void SetLocalBounds(const Bounds& bounds) { localBoundsOverride = bounds; }
    void SetWorldBounds(const Bounds& bounds) { worldBoundsOverride = bounds; }
    void ResetBounds();

    /// Set on a renderer whose triangles a StaticBatch draws in its place.
    bool IsBatched() const { return isBatched; }
    void SetBatched(bool value) { isBatched = value; }

    /// The mesh to draw for this camera, or none. It must stay as it is until the camera is done.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;

    /// The mesh that it casts its shadow from for this camera (Mesh::ForShadows), or none.
    virtual const Mesh* ShadowMeshFor(const Camera& camera) {
        const Mesh* mesh = MeshFor(camera);
        return mesh ? &mesh->ForShadows() : nullptr;
    }

    /// From this distance, as a camera sees it, the groups of a merged mesh (MeshGroup) are drawn far; 0 for never.
    virtual float FarFrom() const { return 0; }

    /// What takes the mesh to the world; the transform's, unless overridden.
    virtual Mat4 ModelMatrix() const;

protected:
    /// The box around the mesh, before ModelMatrix.
    virtual Bounds MeshBounds() const = 0;

    virtual const std::vector<Ref<Material>>* DefaultMaterials() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Material>> materials;

    std::vector<std::weak_ptr<Material>> ownMaterials;
    PropertyBlock properties;
    std::vector<PropertyBlock> slotProperties;
    std::optional<Bounds> localBoundsOverride;
    std::optional<Bounds> worldBoundsOverride;
    bool isBatched = false;
};

} // namespace Engine
