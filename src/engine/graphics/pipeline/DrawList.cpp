/*
 * Turns the renderers that a camera may draw into three sorted lists of items, one per material
 * slot. Collect culls each renderer by layer and bounds, and Add then sends each slot to a list by
 * its material and opacity. Opaque slots are narrowed further to the index runs of the mesh pieces
 * that show, which all items share in one vector and refer to by position. Sorting comes last, and
 * the next Collect empties everything, so items and their runs are valid only until then.
 */
#include "engine/graphics/pipeline/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>

namespace Engine {
namespace {

/// The point that the view looks out from, where its projection has one.
std::optional<Vec3> EyeOf(const Mat4& viewProjection) {
    // The eye is where x, y and w of the clip space are all zero.
    const Mat4 rows = glm::transpose(viewProjection);
    // Each row with its w gives one plane equation, row.xyz · p + row.w = 0, and the eye is the
    // one point on all three planes.
    const Mat3 facing{Vec3(rows[0]), Vec3(rows[1]), Vec3(rows[3])};
    const float determinant = glm::determinant(facing);
    // Parallel planes meet in no single point, and an orthographic w row has no x, y or z part, so
    // neither yields an eye.
    if (std::abs(determinant) < 1e-8f ||
        std::abs(rows[3].x) + std::abs(rows[3].y) + std::abs(rows[3].z) < 1e-6f)
        return std::nullopt;
    return glm::inverse(glm::transpose(facing)) * -Vec3(rows[0].w, rows[1].w, rows[3].w);
}

/// Whether every face of the piece turns its back to the eye, wherever in its box it lies.
bool FacesAway(const MeshPiece& piece, Vec3 eye) {
    // A zero direction means that the piece has no common facing to judge by, so it is kept.
    if (LengthSquared(piece.facing) == 0.0f)
        return false;

    const Vec3 toCentre = piece.bounds.center - eye;
    const float distance = glm::length(toCentre);
    const float radius = glm::length(piece.bounds.extents);
    // The eye may be inside the sphere around the box, where faces can be seen from any side; this
    // also keeps the asin below within its range.
    if (distance <= radius)
        return false;
    // The spread of the normals plus the angle that the box's sphere takes up from the eye. With a
    // spread of 0.3, a radius of 1 and a distance of 10, this is about 0.4, so the dot product
    // must exceed 10 · sin 0.4, about 3.9. The test takes `facing` to be of unit length.
    const float widest = piece.spread + std::asin(radius / distance);
    return widest < 0.5f * pi && glm::dot(piece.facing, toCentre) > distance * std::sin(widest);
}

// One pass that shows back faces is enough to refuse, because all passes of an item draw the same
// runs.
bool HidesBackFaces(const Material& material) {
    return std::ranges::all_of(material.GetShader()->Source().passes, [](const ShaderSource::Pass& pass) {
        return pass.state.cull == CullMode::Back;
    });
}

} // namespace

void DrawList::Collect(const Camera& camera, LayerMask layerMask, const Mat4& viewProjection) {
    opaque.clear();
    fading.clear();
    transparent.clear();
    // Items hold positions in this vector, so it must be emptied together with the lists.
    runs.clear();

    const Frustum frustum(viewProjection);
    const PieceView pieceView{viewProjection, EyeOf(viewProjection), &camera};
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 ahead = camera.GetTransform().Forward();
    const bool isWarming = WarmUp::IsWarming();
    const auto collect = [&](Renderer* renderer) {
        const int layer = renderer->Owner().Layer();
        if (!layerMask.Contains(layer) || renderer->IsBatched())
            return;

        const Bounds bounds = renderer->WorldBounds();
        // A warm frame takes renderers from outside the view too, but bounds that are not finite
        // are refused even then, as they would give the sort a meaningless distance.
        if ((!isWarming && !frustum.Overlaps(bounds)) || !IsFinite(bounds.center + bounds.extents))
            return;

        // The ground's centre may be near, but everything stands in front of it: size counts as distance.
        const float depth = glm::dot(bounds.center - eye, ahead);
        // Ground centred 5 ahead with a radius of 100 gets 105, and so is drawn after a chair
        // centred at 20 with a radius of 1, which gets 21.
        const float farEdge = depth + glm::length(bounds.extents);
        ForEachItem(*renderer, camera, bounds, [&](DrawItem item) {
            item.layer = layer;
            // Fading items count as opaque here and are sorted by their far edge too; only
            // transparent materials go by the centre.
            item.distance = item.material->IsTransparent() ? depth : farEdge;
            // The empty view has a zero matrix, which makes ChoosePieces keep whole slots in a
            // warm frame.
            Add(item, isWarming ? PieceView{} : pieceView);
        });
    };

    ForEachRendererDrawn(collect);
    Sort();
}

float DrawList::OpacityOf(const DrawItem& item) {
    static const PropertyId opacityId = "_Opacity";

    // The most specific comes first: the slot's values, then the renderer's, then the material's.
    // A block that is absent, or holds something other than a float under this name, passes the
    // question on.
    const PropertyBlock* blocks[] = {item.renderer->FindSlotProperties(item.slot),
                                     &item.renderer->Properties(), item.material};
    for (const PropertyBlock* block : blocks) {
        if (const float* opacity = block ? std::get_if<float>(block->Find(opacityId)) : nullptr)
            return *opacity;
    }
    return 1;
}

float DrawList::SeenOpacityOf(const DrawItem& item) {
    static const PropertyId fadedId = "_Faded";

    // An opacity of 0.8 with a quarter faded is seen as 0.6.
    return OpacityOf(item) * (1.0f - item.renderer->Properties().GetFloat(fadedId));
}

void DrawList::Add(DrawItem item, const PieceView& view) {
    const float opacity = SeenOpacityOf(item);
    if (opacity <= 0)
        return;

    std::vector<DrawItem>& items = item.material->IsTransparent() ? transparent
                                   : opacity < 1                  ? fading
                                                                  : opaque;
    // Only opaque items leave pieces out; the others keep a run count of 0, which draws the whole
    // slot. The choice comes before the push because it writes the runs into the item that is
    // copied.
    if (&items == &opaque && !ChoosePieces(item, view))
        return;
    item.sequence = items.size();
    items.push_back(item);
}

bool DrawList::ChoosePieces(DrawItem& item, const PieceView& view) {
    const std::span<const MeshPiece> pieces = item.mesh->Pieces(item.slot);
    if (!leavesPiecesOut || pieces.empty() || view.viewProjection == Mat4(0))
        return true;

    // Including the model matrix puts the frustum in the mesh's own space, so the pieces' bounds
    // are tested as they are stored. The eye is brought into the same space below.
    const Frustum frustum(view.viewProjection * item.model);
    const std::optional<Vec3> eye = view.eye && HidesBackFaces(*item.material)
                                        ? std::optional(TransformPoint(glm::inverse(item.model), *view.eye))
                                        : std::nullopt;
    // Each group far enough away is drawn from its far pieces in place of its near ones.
    const std::span<const MeshGroup> groups = item.mesh->Groups();
    const float farFrom = item.renderer->FarFrom();
    bool isAnyFar = false;
    farGroups.assign(groups.size(), false);
    // A distance of 0 or less turns the far forms off, and without a camera nothing can judge
    // them.
    if (farFrom > 0 && view.camera) {
        for (std::size_t group = 0; group < groups.size(); ++group) {
            const bool isFar =
                groups[group].subMesh == item.slot &&
                view.camera->SeesFar(item.renderer, static_cast<int>(group),
                                     TransformPoint(item.model, groups[group].bounds.center), farFrom);
            farGroups[group] = isFar;
            isAnyFar = isAnyFar || isFar;
        }
    }

    const std::size_t first = runs.size();
    // Appends the showing pieces of one form, near or far. A piece with a negative group has no
    // far form and always counts as near.
    const auto addShowing = [&](std::span<const MeshPiece> from, bool isFarForm) {
        for (const MeshPiece& piece : from) {
            const bool isDrawnFar = piece.group >= 0 && farGroups[piece.group];
            if (isDrawnFar != isFarForm || !frustum.Overlaps(piece.bounds) || (eye && FacesAway(piece, *eye)))
                continue;
            // Neighbouring pieces are joined into one run: 300 indices from 0 followed by 120 from
            // 300 become 420 from 0. The check against `first` keeps a piece from being joined to
            // the previous item's last run.
            if (runs.size() > first &&
                runs.back().firstIndex + runs.back().indexCount == piece.range.firstIndex)
                runs.back().indexCount += piece.range.indexCount;
            else
                runs.push_back(piece.range);
        }
    };
    addShowing(pieces, false);
    if (isAnyFar) {
        // The far forms of one slot's groups share one sub-mesh, which is drawn by no material of its own.
        for (const MeshGroup& group : groups) {
            if (group.subMesh == item.slot) {
                addShowing(item.mesh->Pieces(group.farSubMesh), true);
                // The first matching group already leads to the shared sub-mesh; going on would
                // add its pieces once more for each further group.
                break;
            }
        }
    }

    const std::size_t count = runs.size() - first;
    if (count == 0)
        return false;
    // One run of every piece is the whole slot.
    if (count == 1 && !isAnyFar && runs.back().indexCount == item.mesh->SubMeshAt(item.slot).indexCount) {
        runs.pop_back();
        return true;
    }
    item.firstRun = static_cast<std::uint32_t>(first);
    item.runCount = static_cast<std::uint32_t>(count);
    return true;
}

void DrawList::Sort() {
    // The queue outranks the distance. The sequence is unique within a list, so equal distances
    // keep the order of collection.
    std::ranges::sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.queue, item.distance, item.sequence);
    });
    SortBackToFront(fading);
    SortBackToFront(transparent);
}

// Sorts by sorting order, queue and then distance, farthest first, except that an item whose
// renderer names a host is placed directly after the last of the host's items. It finds those last
// items first, then builds a key for each item and sorts copies by it.
void DrawList::SortBackToFront(std::vector<DrawItem>& items) {
    const auto ownPlace = [](const DrawItem& item) {
        return std::tuple(item.renderer->sortingOrder, item.queue, -item.distance, item.sequence);
    };

    // The hosts, each with the last of its items, whose slots may be several. A flat list, looked up by address
    // alone, so that a steady frame allocates nothing.
    hostItems.clear();
    for (const DrawItem& item : items) {
        if (const Renderer* host = item.renderer->sortingHost.Get(); host && host != item.renderer)
            hostItems.emplace_back(host, nullptr);
    }
    // Sorted by address for the binary search in findHost, which also brings duplicates together
    // for `unique`.
    std::ranges::sort(hostItems);
    const auto [last, end] = std::ranges::unique(hostItems, {}, &HostItem::first);
    hostItems.erase(last, end);

    const auto findHost = [&](const Renderer* renderer) {
        const auto found = std::ranges::lower_bound(hostItems, renderer, {}, &HostItem::first);
        return found != hostItems.end() && found->first == renderer ? &*found : nullptr;
    };
    // Keeps the host's item that is drawn latest by its own place, so that guests follow all of
    // its slots.
    for (const DrawItem& item : items) {
        if (HostItem* host = findHost(item.renderer);
            host && (!host->second || ownPlace(*host->second) < ownPlace(item)))
            host->second = &item;
    }

    const auto placeOf = [&](const DrawItem& item) {
        const Renderer* host = item.renderer->sortingHost.Get();
        const HostItem* found = host && host != item.renderer ? findHost(host) : nullptr;
        // A host with no item in this list, as when it is out of view, leaves the guest at its own
        // distance, though still with the host's sorting order.
        const DrawItem& place = found && found->second ? *found->second : item;
        const int order = host ? host->sortingOrder : item.renderer->sortingOrder;
        // A guest 12 away whose host's last item is 10 away borrows the 10 and the host's
        // sequence, and the `true` then puts it just after that item. Guests of one host are
        // ordered among themselves by the last three values.
        return std::tuple(order, place.queue, -place.distance, place.sequence, &place != &item, item.queue,
                          -item.distance, item.sequence);
    };

    keyed.clear();
    for (const DrawItem& item : items)
        keyed.emplace_back(placeOf(item), item);
    std::ranges::sort(keyed, {}, &std::pair<SortKey, DrawItem>::first);
    // The items are overwritten only here, since hostItems points into them while the keys are
    // built.
    std::ranges::transform(keyed, items.begin(), &std::pair<SortKey, DrawItem>::second);
}

} // namespace Engine
