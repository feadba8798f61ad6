/*
 * Merges the small, opaque meshes among an object's children into one mesh for each group of alike
 * materials and settings, and keeps those meshes in step as the children move. Build gathers the
 * parts and makes a child object with a renderer for each batch; Follow then runs as rendering
 * begins, builds anew if a part has changed, and otherwise rewrites the vertices of the parts that
 * moved. Spans tie a part's material slot to its run of vertices, and index into `parts`, so parts
 * and batches are made and cleared together. Showing or hiding a part rewrites the triangles too.
 */
#include "engine/graphics/MovingBatch.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>
#include <typeinfo>

namespace Engine {
namespace {

// Whether a renderer may become a part. One that is already batched, by this batch or another, is
// refused, which is why Build releases its old parts before it asks.
bool CanBeBatched(const MeshRenderer& renderer) {
    // Only a plain renderer draws its shared mesh as it stands.
    if (typeid(renderer) != typeid(MeshRenderer) || renderer.isStatic || renderer.IsBatched() ||
        !renderer.SharedMesh() || renderer.BlendShapeCount() != 0 || renderer.lightAnchor ||
        renderer.HasOwnValues())
        return false;

    const Mesh& mesh = *renderer.SharedMesh();
    // Three indices make a triangle, so 900 indices count as 300 against the limit.
    if (mesh.Data().indices.size() / 3 > MovingBatch::largestPart)
        return false;
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const Ref<Material> material = renderer.SharedMaterial(slot);
        // An empty slot passes here; Build leaves it out of the batches by itself.
        if (material && material->IsTransparent())
            return false;
    }
    return true;
}

std::uint64_t VersionOf(const Ref<Material>& material) {
    return material ? material->Version() : 0;
}

std::vector<std::uint64_t> VersionsOf(const std::vector<Ref<Material>>& materials) {
    std::vector<std::uint64_t> versions;
    for (const Ref<Material>& material : materials)
        versions.push_back(VersionOf(material));
    return versions;
}

bool IsShown(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.Owner().IsActiveInHierarchy();
}

} // namespace

// Both materials must be there: Build skips empty slots before it makes a key.
bool MovingBatch::Key::IsAlike(const Key& other) const {
    return layer == other.layer && renderingLayerMask == other.renderingLayerMask &&
           castsShadows == other.castsShadows && receivesShadows == other.receivesShadows &&
           material->IsAlike(*other.material);
}

// A batch's object is a direct child of the MovingBatch that made it, so looking one level up is
// enough.
bool MovingBatch::IsBatch(const Renderer& renderer) {
    const GameObject* above = renderer.Owner().Parent();
    const MovingBatch* owner = above ? above->GetComponent<MovingBatch>() : nullptr;
    return owner && std::ranges::any_of(owner->batches, [&](const Batch& batch) {
               return batch.renderer.Get() == &renderer;
           });
}

void MovingBatch::Describe(TypeBuilder<MovingBatch>& type) {
    type.Field("farFrom", &MovingBatch::farFrom).Range(0.0f, 1000.0f);
    type.Field("takesInNewParts", &MovingBatch::takesInNewParts);
}

void MovingBatch::OnStart() {
    hasStarted = true;
    Build();
    Graphics::OnBeginRendering().Add(this, &MovingBatch::Follow);
}

// Builds again after OnDisable has released everything. `isBuilt` keeps the batch from being
// built, and Follow from being added, a second time.
void MovingBatch::OnEnable() {
    // The first time, the parts may not all be there yet: OnStart builds.
    if (isBuilt || !hasStarted)
        return;
    Build();
    Graphics::OnBeginRendering().Add(this, &MovingBatch::Follow);
}

void MovingBatch::OnDisable() {
    Graphics::OnBeginRendering().Remove(this, &MovingBatch::Follow);
    Release();
}

// Fills `keys`, `meshes`, `shadowMeshes` and `batches` side by side, so that one index means the
// same batch in all four. The merged meshes are handed to their renderers after every part has
// been gathered.
void MovingBatch::Build() {
    Release();
    isBuilt = true;

    std::vector<Key> keys;
    std::vector<MeshData> meshes;
    std::vector<MeshData> shadowMeshes;
    // Leaves out renderers whose mesh keeps changing, and the objects of released batches, which
    // are still among the children until the frame ends and would otherwise be merged into their
    // own successors.
    const auto isApart = [this](const MeshRenderer* renderer) {
        return std::ranges::find(restless, renderer, [](const auto& handle) { return handle.Get(); }) !=
                   restless.end() ||
               std::ranges::find(retired, &renderer->Owner(),
                                 [](const auto& handle) { return handle.Get(); }) != retired.end();
    };
    // Inactive children are merged as well, so that showing one later costs new triangles rather
    // than a whole build.
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (!CanBeBatched(*renderer) || isApart(renderer))
            continue;

        const std::size_t index = parts.size();
        const Mesh& mesh = *renderer->SharedMesh();
        parts.push_back({renderer, &mesh, mesh.Version(), renderer->SharedMaterials()});
        parts.back().materialVersions = VersionsOf(parts.back().materials);

        // From the part's space to the world and on into this object's, where the batch's vertices
        // lie.
        const Mat4 intoBatch = GetTransform().WorldToLocal() * renderer->GetTransform().LocalToWorld();
        for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
            const Ref<Material> material = renderer->SharedMaterial(slot);
            if (!material)
                continue;

            // One renderer may feed several batches, one for each distinct key among its slots.
            // Two parts with alike materials still land in separate batches if, say, just one of
            // them casts shadows.
            const Key key{material, renderer->Owner().Layer(), renderer->renderingLayerMask,
                          renderer->castsShadows, renderer->receivesShadows};
            auto found = std::ranges::find_if(keys, [&](const Key& other) { return other.IsAlike(key); });
            if (found == keys.end()) {
                keys.push_back(key);
                meshes.emplace_back();
                shadowMeshes.emplace_back();
                batches.emplace_back();
                found = keys.end() - 1;
            }
            const std::size_t b = found - keys.begin();
            // The shadow mesh is gathered without rest normals, since MakeShadowStandIn keeps
            // nothing but the positions.
            batches[b].drawn.Add(index, meshes[b], mesh, slot, intoBatch, true);
            if (key.castsShadows)
                batches[b].shadow.Add(index, shadowMeshes[b], mesh.ForShadows(), slot, intoBatch, false);
        }
    }

    if (!batches.empty()) {
        for (Part& part : parts)
            part.renderer->SetBatched(true);

        for (std::size_t b = 0; b < batches.size(); ++b) {
            GameObject& object = GameObject::Create("Batch", &Owner());
            object.SetLayer(keys[b].layer);
            object.ExcludeFromCopies();

            auto& renderer = object.AddComponent<MeshRenderer>();
            Batch& batch = batches[b];
            batch.key = keys[b];
            batch.drawn.mesh = std::make_shared<Mesh>(std::move(meshes[b]));
            // Comes after the drawn mesh is made, whose triangles it is weighed against: for 1000
            // drawn ones, a shadow mesh of 750 is kept and one of 800 is not. Without it the drawn
            // mesh casts the shadow, and emptying `shadow` drops its spans and rest positions too.
            batch.shadow.mesh = Mesh::MakeShadowStandIn(batch.drawn.mesh->Data(), std::move(shadowMeshes[b]));
            if (batch.shadow.mesh)
                batch.drawn.mesh->SetShadowStandIn(batch.shadow.mesh);
            else
                batch.shadow = {};
            renderer.SetSharedMesh(batch.drawn.mesh);
            renderer.SetSharedMaterial(keys[b].material);
            renderer.renderingLayerMask = keys[b].renderingLayerMask;
            renderer.castsShadows = keys[b].castsShadows;
            renderer.receivesShadows = keys[b].receivesShadows;
            batches[b].renderer = &renderer;
        }
    }

    // Its own batches are among its children now, and do not count as new parts.
    childrenKnown = Owner().ChildCount();
}

// Gives the parts back to their own renderers and lets go of the batches. The lists are cleared
// last, since both loops read them.
void MovingBatch::Release() {
    for (const Part& part : parts) {
        if (part.renderer)
            part.renderer->SetBatched(false);
    }
    std::erase_if(retired, [](const Handle<GameObject>& object) { return !object; });
    for (const Batch& batch : batches) {
        if (batch.renderer) {
            // The object stays until the end of the frame, so its renderer is switched off at
            // once, or it would draw beside the parts or the next batch. `retired` remembers it
            // for Build to pass over.
            batch.renderer->SetEnabled(false);
            batch.renderer->Owner().Destroy();
            retired.emplace_back(&batch.renderer->Owner());
        }
    }
    parts.clear();
    batches.clear();
    isBuilt = false;
}

// Needs a renderer that is still there. The mesh pointers are compared first, so the stored mesh
// is read only while the renderer still holds it.
bool MovingBatch::HasChanged(const Part& part) const {
    const MeshRenderer& renderer = *part.renderer;
    return renderer.SharedMesh().get() != part.mesh || part.mesh->Version() != part.meshVersion ||
           renderer.SharedMaterials() != part.materials || renderer.BlendShapeCount() != 0 ||
           renderer.HasOwnValues();
}

// Answers true once for each round of writes, since it stores the new versions as it compares
// them.
bool MovingBatch::HasMaterialsWritten() {
    bool isWritten = false;
    for (Part& part : parts) {
        for (std::size_t slot = 0; slot < part.materials.size(); ++slot) {
            const std::uint64_t version = VersionOf(part.materials[slot]);
            // The exchange stands on the left so that it runs for every slot, even after a change
            // was found; a slot passed over would report its old change in the next frame.
            isWritten = std::exchange(part.materialVersions[slot], version) != version || isWritten;
        }
    }
    return isWritten;
}

// Whether a build would group the parts as they are now. It fails when a part's material no longer
// matches its batch's, and also when two batches have become alike and could be one. Each pair is
// compared once: of three batches, 1 with 2, 1 with 3 and 2 with 3.
bool MovingBatch::IsStillGroupedAlike() const {
    for (auto batch = batches.begin(); batch != batches.end(); ++batch) {
        const bool isEachAlike = std::ranges::all_of(batch->drawn.spans, [&](const Span& span) {
            return batch->key.material->IsAlike(*parts[span.part].materials[span.slot]);
        });
        const bool isAnotherAlike = std::any_of(
            batch + 1, batches.end(), [&](const Batch& other) { return batch->key.IsAlike(other.key); });
        if (!isEachAlike || isAnotherAlike)
            return false;
    }
    return true;
}

void MovingBatch::Follow() {
    // Its vertices are wanted only where they are drawn. Whether it shows at all is a thing that may be asked.
    if (!Graphics::DrawsThisFrame())
        return ShowWhereAPartShows();

    // The batches that a build lets go of leave at the end of the frame, so only a rise counts.
    const int children = Owner().ChildCount();
    bool hasChanged = takesInNewParts && children > childrenKnown;
    childrenKnown = children;
    for (const Part& part : parts) {
        if (part.renderer && HasChanged(part)) {
            // A swapped or edited mesh makes its renderer restless, and Build then leaves it to
            // draw itself, so that a mesh changed in every frame does not force a build in every
            // frame. Other changes just build anew.
            if (part.mesh != part.renderer->SharedMesh().get() || part.mesh->Version() != part.meshVersion)
                restless.push_back(part.renderer);
            hasChanged = true;
        }
    }
    // The glow of the parts' copies of a material, written alike in every frame, leaves their batches as they are.
    if (!hasChanged && HasMaterialsWritten())
        hasChanged = !IsStillGroupedAlike();
    // Must come before the parts are looked at below, as it replaces both `parts` and `batches`.
    if (hasChanged)
        Build();

    // A transform's version changes when it or a parent has moved, the batch's object among them.
    for (Part& part : parts) {
        const bool isShown = part.renderer && IsShown(*part.renderer);
        // A hidden part counts as version 0, so its movements cost nothing. One hidden at version
        // 7 is due in that frame, then rests at 0 until it is shown, when it is due again wherever
        // it stands.
        const std::uint32_t version = isShown ? part.renderer->GetTransform().Version() : 0;
        part.hasShownChanged = isShown != part.wasShown;
        part.isDue = part.hasShownChanged || version != part.placedAt;
        part.wasShown = isShown;
        part.placedAt = version;
    }

    // The far mesh follows the parts only while the main camera sees them far; a camera that draws them near, a
    // poster's say, always has the whole parts.
    isDrawnFar = IsSeenFar();
    const Mat4 fromWorld = GetTransform().WorldToLocal();
    for (Batch& batch : batches) {
        const bool isFar = isDrawnFar && MakeFar(batch);
        Place(batch.drawn, fromWorld);
        if (isFar)
            Place(batch.far, fromWorld);
        else
            batch.far.isCurrent = false;
        if (batch.shadow.mesh)
            Place(batch.shadow, fromWorld);
        if (!batch.renderer)
            continue;

        if (batch.far.mesh)
            batch.drawn.mesh->SetFarStandIn(isFar ? batch.far.mesh : nullptr);
        batch.renderer->farFrom = farFrom * Camera::nearAgainShare;
    }
    ShowWhereAPartShows();
}

// Asks each part anew rather than reading `wasShown`, which is not brought up to date in frames
// that draw nothing.
void MovingBatch::ShowWhereAPartShows() {
    for (const Batch& batch : batches) {
        const bool isShown = std::ranges::any_of(batch.drawn.spans, [this](const Span& span) {
            const Part& part = parts[span.part];
            return part.renderer && IsShown(*part.renderer);
        });
        if (batch.renderer && batch.renderer->IsEnabled() != isShown)
            batch.renderer->SetEnabled(isShown);
    }
}

bool MovingBatch::IsSeenFar() const {
    const Camera* camera = Camera::Main();
    // The last answer goes in too, so that being far already can count in the decision. Without a
    // main camera the batch is near.
    return camera && Camera::IsFar(camera->DistanceAsSeen(GetTransform().Position()), farFrom, isDrawnFar);
}

bool MovingBatch::MakeFar(Batch& batch) const {
    if (std::exchange(batch.hasTriedFar, true))
        return batch.far.mesh != nullptr;

    // Each part has weighed its own stand-in against itself; without one it is drawn whole here too.
    const bool hasAny = std::ranges::any_of(batch.drawn.spans, [this](const Span& span) {
        return parts[span.part].mesh->FarStandIn() != nullptr;
    });
    if (!hasAny)
        return false;

    // Placed as the parts stand now; the first frame that draws it places them all again anyway.
    MeshData data;
    const Mat4 fromWorld = GetTransform().WorldToLocal();
    for (const Span& span : batch.drawn.spans) {
        const Part& part = parts[span.part];
        // A part that has gone is left out of the triangles anyway.
        const Mat4 intoBatch =
            part.renderer ? fromWorld * part.renderer->GetTransform().LocalToWorld() : Mat4(1);
        batch.far.Add(span.part, data, part.mesh->ForFar(), span.slot, intoBatch, true);
    }
    batch.far.mesh = std::make_shared<Mesh>(std::move(data));
    // The same shadow mesh serves near and far, so the shadow does not change with the distance.
    batch.far.mesh->SetShadowStandIn(batch.shadow.mesh);
    batch.far.isCurrent = false;
    return true;
}

// Appends one sub-mesh twice: placed into the merged mesh, and unplaced into the rest streams.
// Both grow by the same vertices in the same order, so a span's `first` and `count` hold for
// either. If 100 vertices become 130, the span starts at 100 and counts 30.
void MovingBatch::Placed::Add(std::size_t part, MeshData& into, const Mesh& from, int slot,
                              const Mat4& intoBatch, bool hasNormals) {
    // Placed as the part stands now, for the winding of mirrored parts; kept as it is, to follow it.
    const auto first = static_cast<std::uint32_t>(into.positions.size());
    into.Append(from.Data(), from.SubMeshAt(slot), intoBatch);
    MeshData rest;
    rest.Append(from.Data(), from.SubMeshAt(slot), Mat4(1));
    restPositions.insert(restPositions.end(), rest.positions.begin(), rest.positions.end());
    if (hasNormals)
        restNormals.insert(restNormals.end(), rest.normals.begin(), rest.normals.end());
    // A negative determinant means a mirrored placement: a scale of (-1, 1, 1) gives -1, and Cut
    // then turns the triangles round.
    spans.push_back({part, &from, slot, glm::determinant(Mat3(intoBatch)) < 0, first,
                     static_cast<std::uint32_t>(into.positions.size()) - first});
}

// Writes the vertices of the parts that are due, or of all when the mesh is stale. Each is
// computed from its rest position, so rounding errors do not build up from frame to frame.
void MovingBatch::Place(Placed& placed, const Mat4& fromWorld) const {
    MeshData* data = nullptr;
    const bool isStale = !std::exchange(placed.isCurrent, true);
    bool isCutAgain = isStale;
    const bool hasNormals = !placed.restNormals.empty();
    for (const Span& span : placed.spans) {
        const Part& part = parts[span.part];
        // An empty span is passed over here, as it has no front vertex to fold into below.
        if (!(part.isDue || isStale) || span.count == 0)
            continue;

        isCutAgain = isCutAgain || part.hasShownChanged;
        // The mesh is marked as changed when the first due span turns up, so a batch whose parts
        // all stand still keeps its version.
        if (!data)
            data = &placed.mesh->EditVertices();
        const auto positions = std::span(data->positions).subspan(span.first, span.count);
        const auto restPositions = std::span(placed.restPositions).subspan(span.first, span.count);
        if (!part.wasShown) {
            // Left out of the triangles; folded into one point, it stays within the batch's bounds.
            std::ranges::fill(positions, positions.front());
            continue;
        }

        // The renderer is there, since Follow sets `wasShown` only for a part that has one.
        const Mat4 placement = fromWorld * part.renderer->GetTransform().LocalToWorld();
        for (std::uint32_t i = 0; i < span.count; ++i)
            positions[i] = TransformPoint(placement, restPositions[i]);
        if (!hasNormals)
            continue;
        const auto normals = std::span(data->normals).subspan(span.first, span.count);
        const auto restNormals = std::span(placed.restNormals).subspan(span.first, span.count);
        // The inverse transpose keeps normals upright on their faces under uneven scaling. With a
        // scale of (2, 1, 1), a normal of (0.71, 0.71, 0) becomes (0.35, 0.71, 0), and (0.45,
        // 0.89, 0) once normalized.
        const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(placement)));
        for (std::uint32_t i = 0; i < span.count; ++i)
            normals[i] = Normalized(normalMatrix * restNormals[i]);
    }
    if (isCutAgain)
        Cut(placed);
}

// Rebuilds the triangles from the shown parts alone. The vertices of hidden parts keep their
// places, so each span's `first` stays valid, and AppendIndices numbers a part's vertices in the
// order that Append laid them down.
void MovingBatch::Cut(const Placed& placed) const {
    // The driver would still fetch and set up a hidden part's triangles, folded or not.
    MeshData& data = placed.mesh->Edit();
    data.indices.clear();
    for (const Span& span : placed.spans) {
        if (parts[span.part].wasShown)
            data.AppendIndices(span.from->Data(), span.from->SubMeshAt(span.slot), span.first,
                               span.isMirrored);
    }
}

} // namespace Engine
