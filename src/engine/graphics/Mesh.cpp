/*
 * Stores vertex streams and indices, builds and tidies them, and wraps them in a Mesh that counts
 * its edits. The streams run parallel: one that is empty is absent, any other has an entry for
 * each vertex, so whatever renumbers vertices must treat them all alike. Edit and EditVertices
 * hand out the data under a new version and drop the pieces, which describe the old state.
 * CutIntoPieces then sorts triangles by group, facing and place, orders each piece for vertex
 * reuse, and finally merges and renumbers the vertices.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/gl/MeshObject.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// One counter serves all meshes, so equal versions never come from two different edits. It is
// atomic so that meshes made on different threads still get different numbers.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// The corners run clockwise as seen from -z, the side that the normals face. A half of 0.5 gives a
// square with sides of 1.
Ref<Mesh> MakeSquare(float half) {
    MeshData data;
    data.positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    data.normals.assign(4, -Axis::forward);
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.AddQuad(0, 1, 2, 3);
    return std::make_shared<Mesh>(std::move(data));
}

template<class T>
T ValueAt(const std::vector<T>& stream, std::size_t index, const T& fallback) {
    return stream.empty() ? fallback : stream[index];
}

// Stands for one triangle while a mesh is being cut. It names the place of the triangle's indices,
// so faces can be sorted without touching the mesh.
struct Face {
    std::uint32_t first; ///< Its first index.
    Vec3 centre;
    Vec3 normal; ///< Of unit length, or zero for a face of no area.
    int group = -1;
};

/// The group whose triangles, near or far, include the one from `first` on; -1 for none.
int GroupOf(std::span<const MeshGroup> groups, int subMesh, std::uint32_t first) {
    // The end is exclusive: a range of 6 indices from 6 on holds 6 to 11.
    const auto holds = [first](SubMesh range) {
        return first >= range.firstIndex && first < range.firstIndex + range.indexCount;
    };
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if ((groups[group].subMesh == subMesh && holds(groups[group].near)) ||
            (groups[group].farSubMesh == subMesh && holds(groups[group].far)))
            return static_cast<int>(group);
    }
    return -1;
}

int LongestAxis(Vec3 size) {
    // Ties go to the earlier axis: (2, 2, 1) gives 0.
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

// Faces nearest to one of the six axes go together, and those of no area by themselves.
int FacingGroup(Vec3 normal) {
    if (LengthSquared(normal) == 0.0f)
        return 6;
    const int axis = LongestAxis(glm::abs(normal));
    // Gives 0 to 5 for +x, -x, +y, -y, +z, -z. A normal of (0.2, -0.9, 0.3) has y as its longest
    // axis and is negative there, so it gives 2 * 1 + 1 = 3.
    return 2 * axis + (normal[axis] < 0 ? 1 : 0);
}

/// Halves the faces across the longest side of their centres' box until each piece is small enough.
void SplitByPlace(std::span<Face> faces, std::size_t maxFaces, std::vector<std::span<Face>>& pieces) {
    if (faces.size() <= maxFaces) {
        pieces.push_back(faces);
        return;
    }

    Vec3 low = faces.front().centre;
    Vec3 high = low;
    for (const Face& face : faces) {
        low = glm::min(low, face.centre);
        high = glm::max(high, face.centre);
    }
    const int axis = LongestAxis(high - low);
    const auto middle = faces.begin() + static_cast<std::ptrdiff_t>(faces.size() / 2);
    // A full sort is not needed, only that no face before the middle lies beyond one after it. The
    // cut is by count, so both halves get faces even where all centres coincide, and the recursion
    // ends. Ten faces with a limit of 4 become 5 and 5, then 2, 3, 2 and 3.
    std::ranges::nth_element(faces, middle, {}, [axis](const Face& face) { return face.centre[axis]; });
    const std::size_t half = faces.size() / 2;
    SplitByPlace(faces.first(half), maxFaces, pieces);
    SplitByPlace(faces.subspan(half), maxFaces, pieces);
}

// Reads the triangles through each face's first, so those must already match the index list as it
// stands.
MeshPiece PieceOf(std::span<const Face> faces, const MeshData& data, std::uint32_t firstIndex) {
    MeshPiece piece{.range = {firstIndex, static_cast<std::uint32_t>(faces.size() * 3)}};
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(-std::numeric_limits<float>::max());
    Vec3 sum(0);
    bool hasFlatFace = false;
    for (const Face& face : faces) {
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const Vec3& point = data.positions[data.indices[face.first + corner]];
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        sum += face.normal;
        hasFlatFace = hasFlatFace || LengthSquared(face.normal) == 0.0f;
    }
    piece.bounds = Bounds::FromMinMax(low, high);
    // A face of no area has no direction to judge by, and normals that cancel out have no mean to
    // normalise. Either way the piece keeps its default facing.
    if (hasFlatFace || LengthSquared(sum) == 0.0f)
        return piece;

    piece.facing = glm::normalize(sum);
    float leastCosine = 1;
    // The spread is the widest angle between the mean direction and a face. Normals along +x and
    // +y give a facing halfway between them and a spread of a quarter of pi.
    for (const Face& face : faces)
        leastCosine = std::min(leastCosine, glm::dot(face.normal, piece.facing));
    // Rounding can carry the cosine just below -1, where acos would give NaN.
    piece.spread = std::acos(std::clamp(leastCosine, -1.0f, 1.0f));
    // Faces that look more than a right angle apart never all face away at once.
    if (piece.spread >= 0.5f * pi)
        piece.facing = Vec3(0);
    return piece;
}

/// Orders a piece's triangles so that each reuses the vertices of those just before it, which the driver then
/// shades once: the split by place leaves them in no useful order. The piece keeps the same triangles.
void OrderForReuse(std::span<Face> piece, const MeshData& data) {
    // The piece's vertices, numbered from 0 in the order that its triangles meet them.
    constexpr std::uint32_t unnumbered = std::numeric_limits<std::uint32_t>::max();
    // These buffers keep their memory between calls. Between calls every entry of localNumbers is
    // unnumbered, and the code below relies on finding it so.
    thread_local std::vector<std::uint32_t> localNumbers;
    thread_local std::vector<std::uint32_t> met;
    thread_local std::vector<std::uint32_t> corners;
    thread_local std::vector<std::uint32_t> ordered;
    thread_local std::vector<std::pair<std::uint64_t, std::uint32_t>> byCorners;
    thread_local std::vector<bool> isPlaced;
    thread_local std::vector<Face> faces;
    localNumbers.resize(std::max(localNumbers.size(), data.positions.size()), unnumbered);
    met.clear();
    corners.clear();
    for (const Face& face : piece) {
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = data.indices[face.first + corner];
            // Triangles (7, 9, 4) and (4, 9, 2) become corners 0, 1, 2 and 2, 1, 3, with 7, 9, 4,
            // 2 in met.
            if (localNumbers[vertex] == unnumbered) {
                localNumbers[vertex] = static_cast<std::uint32_t>(met.size());
                met.push_back(vertex);
            }
            corners.push_back(localNumbers[vertex]);
        }
    }
    // Resets only the entries that were used, so a small piece of a large mesh does not pay for
    // all its vertices. Without this the next piece would find stale numbers.
    for (const std::uint32_t vertex : met)
        localNumbers[vertex] = unnumbered;
    ordered.resize(corners.size());
    meshopt_optimizeVertexCache(ordered.data(), corners.data(), corners.size(), met.size());

    // The library hands back the same triangles, each with its corners in their order; find each one's face.
    const auto key = [](const std::uint32_t* corner) {
        // Each corner gets 21 bits, so keys are distinct while the local numbers stay below
        // 2097152.
        return (std::uint64_t{corner[0]} << 42) | (std::uint64_t{corner[1]} << 21) | corner[2];
    };
    byCorners.clear();
    for (std::uint32_t triangle = 0; triangle < piece.size(); ++triangle)
        byCorners.emplace_back(key(&corners[triangle * 3]), triangle);
    std::ranges::sort(byCorners);
    // A copy to read from, since the piece is overwritten as its new order is filled in.
    faces.assign(piece.begin(), piece.end());
    isPlaced.assign(piece.size(), false);
    for (std::size_t triangle = 0; triangle < piece.size(); ++triangle) {
        // Zero is the least triangle number, so this finds the first entry with the key. Repeats
        // of the triangle follow directly after it.
        auto match =
            std::ranges::lower_bound(byCorners, std::pair(key(&ordered[triangle * 3]), std::uint32_t{0}));
        while (isPlaced[match->second]) // a triangle repeated in the piece
            ++match;
        isPlaced[match->second] = true;
        piece[triangle] = faces[match->second];
    }
}

/// Gives the vertices new numbers in the order in which the triangles first meet them; those that no triangle
/// meets keep their order after the rest.
void NumberByFirstUse(MeshData& data) {
    constexpr std::uint32_t unnumbered = std::numeric_limits<std::uint32_t>::max();
    // Maps old numbers to new, while order maps new to old. With six vertices, indices 5, 2, 0
    // become 0, 1, 2 and order ends as 5, 2, 0, 1, 3, 4.
    std::vector<std::uint32_t> newNumbers(data.positions.size(), unnumbered);
    std::vector<std::uint32_t> order;
    order.reserve(data.positions.size());
    for (std::uint32_t& index : data.indices) {
        if (newNumbers[index] == unnumbered) {
            newNumbers[index] = static_cast<std::uint32_t>(order.size());
            order.push_back(index);
        }
        // Every index must lie within the positions; CutIntoPieces makes sure of that before it
        // calls.
        index = newNumbers[index];
    }
    for (std::uint32_t vertex = 0; vertex < newNumbers.size(); ++vertex) {
        if (newNumbers[vertex] == unnumbered)
            order.push_back(vertex);
    }

    const auto reorder = [&order](auto& stream) {
        if (stream.empty())
            return;
        auto old = std::move(stream);
        stream.clear();
        stream.reserve(old.size());
        for (const std::uint32_t vertex : order)
            stream.push_back(old[vertex]);
    };
    reorder(data.positions);
    reorder(data.normals);
    reorder(data.colors);
    reorder(data.uvs);
    for (auto& extra : data.extras)
        reorder(extra);
    // Offsets belong to vertices by number, so they have to move with them.
    for (BlendShape& shape : data.blendShapes) {
        reorder(shape.positionOffsets);
        reorder(shape.normalOffsets);
    }
}

/// A second mesh pays where it has the same sub-meshes as `full` and at most `share` of its triangles.
bool IsWorthAStandIn(const MeshData& full, const MeshData& coarse, float share) {
    return coarse.subMeshes.size() == full.subMeshes.size() &&
           static_cast<float>(coarse.indices.size()) <= static_cast<float>(full.indices.size()) * share;
}

} // namespace

// The vectors keep their memory for the next filling, unlike in KeepShapeOnly.
void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    for (std::vector<Vec4>& extra : extras)
        extra.clear();
    indices.clear();
    subMeshes.clear();
    blendShapes.clear();
}

// Both triangles share the diagonal from a to c and keep the winding in which the corners are
// given: clockwise from the front.
void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    // Stops before an incomplete triangle at the end.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise from the front in a left-handed space: this cross product points out of the front.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The sum takes the cross product at its full length, twice the triangle's area, so large
        // faces count for more. Faces are smoothed together only where they share a vertex by
        // index.
        for (const std::uint32_t vertex : {a, b, c})
            normals[vertex] += face;
    }
    // A vertex without triangles, or whose faces cancel out, gets -z instead of a division by
    // zero.
    for (Vec3& normal : normals)
        normal = LengthSquared(normal) > 0.0f ? glm::normalize(normal) : Vec3(0.0f, 0.0f, -1.0f);
}

void MeshData::KeepShapeOnly() {
    // The old vector leaves through the discarded result and frees its memory, which clear would
    // not do.
    const auto release = [](auto& stream) { std::exchange(stream, {}); };
    release(normals);
    release(colors);
    release(uvs);
    for (auto& stream : extras)
        release(stream);
    release(blendShapes);
}

// Gives back the room that growing left over. The data may move, so pointers into the streams do
// not survive this.
void MeshData::Fit() {
    const auto fit = [](auto& stream) { stream.shrink_to_fit(); };
    fit(positions);
    fit(normals);
    fit(colors);
    fit(uvs);
    for (auto& stream : extras)
        fit(stream);
    fit(indices);
}

void MeshData::MergeSameVertices() {
    // Vertices that match at rest may still part under a blend shape, whose offsets are not
    // compared here. The library also needs whole triangles and indices within the vertices.
    if (!blendShapes.empty() || indices.empty() || indices.size() % 3 != 0 ||
        std::ranges::any_of(indices, [this](std::uint32_t index) { return index >= positions.size(); }))
        return;

    // Vertices merge only where all the present streams agree, so a corner with two normals
    // remains two vertices.
    std::vector<meshopt_Stream> streams;
    const auto add = [&streams](const auto& stream) {
        if (!stream.empty())
            streams.push_back({stream.data(), sizeof(stream[0]), sizeof(stream[0])});
    };
    add(positions);
    add(normals);
    add(colors);
    add(uvs);
    for (const auto& stream : extras)
        add(stream);

    // Numbered by first use, the same vertices alike; those that no triangle uses get numbers after the rest.
    std::vector<std::uint32_t> newNumbers(positions.size());
    std::size_t count = meshopt_generateVertexRemapMulti(newNumbers.data(), indices.data(), indices.size(),
                                                         positions.size(), streams.data(), streams.size());
    // The library leaves unused vertices at the highest number. Each gets a number of its own
    // here, so none is lost and newNumbers stays a valid index below.
    for (std::uint32_t& number : newNumbers) {
        if (number == std::numeric_limits<std::uint32_t>::max())
            number = static_cast<std::uint32_t>(count++);
    }
    // As many numbers as vertices means that no two were the same.
    if (count == positions.size())
        return;

    const auto renumber = [&](auto& stream) {
        if (stream.empty())
            return;
        auto old = std::move(stream);
        stream.assign(count, {});
        // Merged vertices write to the same slot, and it does not matter which comes last, since
        // their values are equal.
        for (std::size_t vertex = 0; vertex < old.size(); ++vertex)
            stream[newNumbers[vertex]] = old[vertex];
    };
    renumber(positions);
    renumber(normals);
    renumber(colors);
    renumber(uvs);
    for (auto& stream : extras)
        renumber(stream);
    for (std::uint32_t& index : indices)
        index = newNumbers[index];
}

// Copies only the vertices that the range uses. One entry goes to each of normals, colours and uvs
// without padding, so these must be as long as the positions beforehand.
void MeshData::Append(const MeshData& source, SubMesh range, const Mat4& placement) {
    const auto firstVertex = static_cast<std::uint32_t>(positions.size());
    // A negative determinant means that the placement mirrors, which would turn the triangles'
    // fronts to the back. The returned span is a buffer that the next call on this thread
    // overwrites.
    const std::span<const std::uint32_t> used =
        AppendIndices(source, range, firstVertex, glm::determinant(Mat3(placement)) < 0);

    // Keeps normals perpendicular under uneven scale: with x doubled, (1, 1, 0) turns into (0.5,
    // 1, 0) before it is normalised.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(placement)));
    for (const std::uint32_t index : used) {
        positions.push_back(TransformPoint(placement, source.positions[index]));
        normals.push_back(Normalized(normalMatrix * ValueAt(source.normals, index, -Axis::forward)));
        colors.push_back(ValueAt(source.colors, index, Vec4(1)));
        uvs.push_back(ValueAt(source.uvs, index, Vec2(0)));
        for (std::size_t stream = 0; stream < extras.size(); ++stream) {
            if (source.extras[stream].empty() && extras[stream].empty())
                continue;
            // Fills in zeros for the vertices from before this stream existed. When the fifth
            // vertex is the first to have it, four zeros go in ahead of its value.
            extras[stream].resize(positions.size() - 1, Vec4(0));
            extras[stream].push_back(ValueAt(source.extras[stream], index, Vec4(0)));
        }
    }
}

// Adds indices only. The caller must append the returned source vertices in the same order, so
// that the nth lands at firstVertex + n. The source must be other data than this, since the loop
// reads its indices while these grow.
std::span<const std::uint32_t> MeshData::AppendIndices(const MeshData& source, SubMesh range,
                                                       std::uint32_t firstVertex, bool isMirrored) {
    constexpr std::uint32_t unused = std::numeric_limits<std::uint32_t>::max();

    // Kept between calls: particles append a small mesh hundreds of times a frame.
    thread_local std::vector<std::uint32_t> newIndices;
    thread_local std::vector<std::uint32_t> used;
    newIndices.assign(source.positions.size(), unused);
    used.clear();

    const std::size_t firstNewIndex = indices.size();
    for (const std::uint32_t index : std::span(source.indices).subspan(range.firstIndex, range.indexCount)) {
        // The checked access throws on an index past the source's vertices, before the unchecked
        // ones use it.
        if (newIndices.at(index) == unused) {
            newIndices[index] = firstVertex + static_cast<std::uint32_t>(used.size());
            used.push_back(index);
        }
        indices.push_back(newIndices[index]);
    }

    if (isMirrored) {
        // Swapping two corners reverses the winding, and only the triangles just added are
        // touched.
        for (std::size_t i = firstNewIndex; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    return used;
}

Bounds BoundsAround(std::span<const Vec3> points) {
    if (points.empty())
        return {};

    // Starting from a point and not from zero keeps the origin out of the box.
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

Mesh::Mesh() : Mesh(MeshData()) {}

// Members are initialised in the order of their declaration, so version has to be declared before
// indicesVersion, which copies it.
Mesh::Mesh(MeshData data)
    : data(std::move(data)),
      version(NextVersion()),
      indicesVersion(version),
      object(std::make_unique<Gl::MeshObject>()) {}

// Defined here because deleting the object needs the complete type of Gl::MeshObject.
Mesh::~Mesh() = default;

const Ref<Mesh>& Mesh::Quad() {
    static const Ref<Mesh> quad = MakeSquare(0.5f);
    return quad;
}

// Reaches from -1 to 1 in x and y, the full width and height of clip space.
const Ref<Mesh>& Mesh::FullScreen() {
    static const Ref<Mesh> quad = MakeSquare(1.0f);
    return quad;
}

MeshData& Mesh::Edit() {
    EditVertices();
    // After an edit of vertices alone this stays behind version, which tells that the indices are
    // unchanged. Ask for the data again before each round of changes, since writes through a kept
    // reference raise no version.
    indicesVersion = version;
    return data;
}

MeshData& Mesh::EditVertices() {
    // The pieces' bounds follow the vertices, so they go even where their triangles stay.
    version = NextVersion();
    pieces.clear();
    firstPieces.clear();
    groups.clear();
    return data;
}

// Reorders triangles only within their own sub-mesh, so the sub-meshes' ranges stay valid. Those
// that isCut declines keep their order and get no pieces.
void Mesh::CutIntoPieces(const std::function<bool(int subMesh)>& isCut, int maxTriangles,
                         std::vector<MeshGroup> groupsGiven) {
    // A mesh whose indices run past its vertices is never drawn (MeshObject says why), so it stays as it is.
    if (std::ranges::any_of(data.indices,
                            [&](std::uint32_t index) { return index >= data.positions.size(); }))
        return;

    // Takes a new version and drops earlier pieces even if nothing turns out to be cut.
    MeshData& edited = Edit();
    const int subMeshCount = SubMeshCount();
    std::vector<MeshPiece> cut;
    std::vector<std::uint32_t> firsts;
    std::vector<Face> faces;
    std::vector<std::span<Face>> placed;
    for (int subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        // Skipped sub-meshes get an entry too, and one more closes the list: 3, 0 and 2 pieces
        // give 0, 3, 3, 5.
        firsts.push_back(static_cast<std::uint32_t>(cut.size()));
        const SubMesh range = SubMeshAt(subMesh);
        if (range.indexCount < 3 || !isCut(subMesh))
            continue;

        faces.clear();
        for (std::uint32_t first = range.firstIndex; first + 2 < range.firstIndex + range.indexCount;
             first += 3) {
            const Vec3& a = edited.positions[edited.indices[first]];
            const Vec3& b = edited.positions[edited.indices[first + 1]];
            const Vec3& c = edited.positions[edited.indices[first + 2]];
            // Clockwise from the front: this cross product points out of the front, as in ComputeNormals.
            const Vec3 normal = glm::cross(b - a, c - a);
            faces.push_back({first, (a + b + c) / 3.0f,
                             LengthSquared(normal) > 0.0f ? glm::normalize(normal) : Vec3(0),
                             GroupOf(groupsGiven, subMesh, first)});
        }
        // A group's triangles lie together, so that sorting by group first keeps each within its range.
        const auto sortKey = [](const Face& face) { return std::pair(face.group, FacingGroup(face.normal)); };
        std::ranges::stable_sort(faces, {}, sortKey);

        placed.clear();
        for (auto group = faces.begin(); group != faces.end();) {
            const auto key = sortKey(*group);
            const auto end =
                std::find_if(group, faces.end(), [&](const Face& face) { return sortKey(face) != key; });
            // Each run of one key is split by itself, so no piece mixes groups or facings. The
            // lower limit of 1 keeps a limit of zero from splitting for ever, and a negative one
            // from turning into a huge size.
            SplitByPlace({group, end}, static_cast<std::size_t>(std::max(maxTriangles, 1)), placed);
            group = end;
        }

        // The triangles in their new order, then a piece for each run.
        std::vector<std::uint32_t> sorted;
        sorted.reserve(range.indexCount);
        for (const std::span<Face> piece : placed) {
            OrderForReuse(piece, edited);
            for (const Face& face : piece)
                sorted.insert(sorted.end(), edited.indices.begin() + face.first,
                              edited.indices.begin() + face.first + 3);
        }
        // Written back only now, as until here the faces still name places in the old order.
        // Indices left over from an incomplete triangle stay at the end of the range.
        std::ranges::copy(sorted, edited.indices.begin() + range.firstIndex);
        std::uint32_t first = range.firstIndex;
        for (std::span<Face> piece : placed) {
            // PieceOf reads through these, so they must point at the new places first.
            for (std::size_t i = 0; i < piece.size(); ++i)
                piece[i].first = first + static_cast<std::uint32_t>(i * 3);
            cut.push_back(PieceOf(piece, edited, first));
            // The first face speaks for all, since a piece lies within one group.
            cut.back().group = piece.front().group;
            first += static_cast<std::uint32_t>(piece.size() * 3);
        }
    }
    firsts.push_back(static_cast<std::uint32_t>(cut.size()));
    if (cut.empty())
        return;

    // Merging comes before numbering because it changes which vertices there are. Neither moves a
    // triangle or a corner's position, so the ranges and bounds in cut still hold.
    edited.MergeSameVertices();
    NumberByFirstUse(edited);
    pieces = std::move(cut);
    firstPieces = std::move(firsts);
    groups = std::move(groupsGiven);
}

std::span<const MeshPiece> Mesh::Pieces(int subMesh) const {
    // The list has one entry more than there are sub-meshes, and is empty for a mesh that was not
    // cut.
    if (firstPieces.empty() || subMesh < 0 || subMesh + 1 >= std::ssize(firstPieces))
        return {};
    return std::span(pieces).subspan(firstPieces[subMesh], firstPieces[subMesh + 1] - firstPieces[subMesh]);
}

int Mesh::SubMeshCount() const {
    // A mesh without a list counts as one sub-mesh, which SubMeshAt answers with all the indices.
    return std::max(static_cast<int>(data.subMeshes.size()), 1);
}

SubMesh Mesh::SubMeshAt(int index) const {
    if (index < 0 || index >= SubMeshCount())
        return {};
    if (data.subMeshes.empty())
        return data.AllIndices();
    return data.subMeshes[index];
}

std::span<const std::uint32_t> Mesh::Indices(int subMesh) const {
    const SubMesh range = SubMeshAt(subMesh);
    return Indices().subspan(range.firstIndex, range.indexCount);
}

std::shared_ptr<Mesh> Mesh::MakeShadowStandIn(const MeshData& full, MeshData coarse) {
    // Of 1000 triangles the coarse mesh may keep 750; with 751 the caller gets null.
    if (!IsWorthAStandIn(full, coarse, 0.75f))
        return nullptr;
    coarse.KeepShapeOnly();
    coarse.Fit();
    return std::make_shared<Mesh>(std::move(coarse));
}

std::shared_ptr<Mesh> Mesh::MakeFarStandIn(const MeshData& full, MeshData coarse) {
    // Drawn in place of the model, not beside it as the shadow's is, so a smaller saving pays for it.
    return IsWorthAStandIn(full, coarse, 0.875f) ? std::make_shared<Mesh>(std::move(coarse)) : nullptr;
}

const Bounds& Mesh::LocalBounds() const {
    // The exchange stores the current version and answers the one last measured, so only the first
    // call after an edit walks the positions.
    if (std::exchange(boundsVersion, version) != version)
        bounds = BoundsAround(data.positions);
    return bounds;
}

} // namespace Engine
