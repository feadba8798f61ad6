/*
 * Samples what the player's picture looks like, frame by frame, and sums it up as a text report.
 * Look finds the object "Player" below "People", gathers the meshes that the main camera draws,
 * and casts rays from the eye to learn what stands before that figure and what crowds the lens.
 * Its findings go two ways: into tallies keyed by shot and name, and into a running log of lines.
 * Note adds to the same log, and Save writes the tallies first and the log after them, so it
 * belongs after the last Look.
 */
#include "runner/Watch.h"

#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/SeeThroughOccluders.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "support/MeshTarget.h"

namespace Marovane::Runner {
namespace {

constexpr float lensReach = 3.0f;   ///< What comes closer than this to the lens is close to it.
constexpr float filledShare = 0.1f; ///< Of the picture, for something close to the lens to count.

// The walk starts at the object itself, so the painter's own object counts as well as everything
// placed below it.
bool IsBelowPainter(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        if (above->Name() == "Player" && above->Parent() && above->Parent()->Name() == "People")
            return true;
    }
    return false;
}

/// A person counts as a whole, a thing by its path.
std::string NameOf(const Renderer& renderer) {
    const std::string path = renderer.Owner().FullPath();
    if (path.starts_with("People/")) {
        // The search starts at 7, just past "People/", so "People/Baker/Body/Hat" becomes
        // "People/Baker". Where no further slash follows, `end` is npos and the whole path is
        // kept.
        const auto end = path.find('/', 7);
        return path.substr(0, end);
    }
    return path;
}

/// How much of it the camera's see-through leaves out now.
float ShareOf(const Renderer& renderer) {
    // Look asks for the share of every candidate mesh, so the occluders are gathered once a frame
    // and kept for all callers. The bare pointers are used only while the frame count stays the
    // same; an occluder added later in that frame is missed until the next.
    static std::vector<SeeThroughOccluders*> occluders;
    static int gatheredIn = -1;
    if (gatheredIn != Time::FrameCount()) {
        occluders = Scenes::FindComponents<SeeThroughOccluders>();
        gatheredIn = Time::FrameCount();
    }

    // The strongest occluder decides and shares do not add up: 0.3 and 0.5 give 0.5. Without
    // occluders it is 0, fully drawn.
    float share = 0.0f;
    for (const auto* each : occluders)
        share = std::max(share, each->ShareOf(renderer));
    return share;
}

/// Where a person stands, or where a thing is.
Vec3 PlaceOf(const GameObject& object) {
    // The hit mesh may sit on a limb deep below the person, so this climbs to the direct child of
    // a root object "People" and takes its position.
    for (const GameObject* above = &object; above; above = above->Parent()) {
        if (above->Parent() && above->Parent()->Name() == "People" && !above->Parent()->Parent())
            return above->GetTransform().Position();
    }
    return object.GetTransform().Position();
}

struct Hit {
    const MeshRenderer* renderer = nullptr;
    float distance = 0.0f;
};

/// What a camera draws of the world, as meshes that a ray can meet.
class Scenery {
public:
    explicit Scenery(const Camera& camera) {
        // The painter's meshes must stay out, or rays aimed at the figure would hit the figure
        // itself and count it as hidden. What hangs on the camera is left out too.
        for (Renderer* renderer : Renderer::All()) {
            const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
            if (!mesh || !mesh->SharedMesh() || !renderer->IsActiveAndEnabled() ||
                !camera.cullingMask.Contains(renderer->Owner().Layer()) || MovingBatch::IsBatch(*renderer) ||
                IsBelowPainter(renderer->Owner()) || renderer->Owner().IsOrIsBelow(camera.Owner()))
                continue;
            // What is seen through all the way is not seen at all.
            if (ShareOf(*renderer) < 1.0f)
                meshes.emplace_back(*mesh);
        }
    }

    /// The nearest mesh on the ray, closer than `within`, among those whose bounds pass `admits`.
    template<typename Admits>
    std::optional<Hit> Cast(const Ray& ray, float within, const Admits& admits) {
        std::optional<Hit> nearest;
        for (MeshTarget& mesh : meshes) {
            if (!admits(mesh.WorldBounds()))
                continue;
            // Each hit shortens the reach for the meshes after it. With `within` at 10 and a first
            // hit at 6, the next mesh is searched only up to 6, so the last hit kept is the
            // nearest.
            if (const auto distance = mesh.Cast(ray, nearest ? nearest->distance : within))
                nearest = Hit{&mesh.Renderer(), *distance};
        }
        return nearest;
    }

private:
    std::vector<MeshTarget> meshes;
};

GameObject* FindPainter() {
    for (const Transform* transform : Scenes::FindComponents<Transform>()) {
        GameObject& object = transform->Owner();
        if (object.Name() == "Player" && object.Parent() && object.Parent()->Name() == "People")
            return &object;
    }
    return nullptr;
}

/// The painter's figure, without what they have set up: a table or an easel is placed below them too.
std::optional<Bounds> ExtentOf(GameObject& painter) {
    constexpr float reach = 0.6f;

    const Vec3 feet = painter.GetTransform().Position();
    std::optional<Bounds> extent;
    for (const Renderer* renderer : painter.GetComponentsInChildren<Renderer>()) {
        // Only the distance along the ground counts, so a hat high above the feet still belongs to
        // the figure. A centre 0.3 and 0.4 aside is 0.5 away and is kept; one 0.7 away is not.
        const Vec3 away = renderer->WorldBounds().center - feet;
        if (dynamic_cast<const ParticleSystem*>(renderer) || MovingBatch::IsBatch(*renderer) ||
            !renderer->IsActiveAndEnabled() || glm::length(Vec2(away.x, away.z)) > reach)
            continue;
        if (extent)
            extent->Encapsulate(renderer->WorldBounds());
        else
            extent = renderer->WorldBounds();
    }
    return extent;
}

} // namespace

void Watch::Look(double seconds) {
    // A frame without a camera, a painter or a visible figure is skipped whole: it is not in
    // `looked`, and a change of shot is logged only at the next frame that passes.
    const Camera* camera = Camera::Main();
    GameObject* painter = FindPainter();
    if (!camera || !painter)
        return;
    const auto extent = ExtentOf(*painter);
    if (!extent)
        return;

    std::string shot = "none";
    // If several brains have a live camera, the last one found names the shot.
    for (const auto* brain : Scenes::FindComponents<CameraBrain>()) {
        if (brain->LiveCamera())
            shot = brain->LiveCamera()->Owner().Name();
    }

    ++looked;
    Scenery scenery(*camera);
    const Vec3 eye = camera->GetTransform().Position();
    if (shot != lastShot) {
        lines += fmt::format("{:.3f} shot {} -> {}, eye {:.1f},{:.1f},{:.1f}\n", seconds, lastShot, shot,
                             eye.x, eye.y, eye.z);
        lastShot = shot;
    }
    const Vec3 right = camera->GetTransform().Right();
    const auto anything = [](const Bounds&) { return true; };
    std::string line;

    // Points over the painter, five rows from the boots to the beret and three across: hidden where four in five
    // of them are, and half hidden where half are.
    const Vec3 middle = extent->center;
    // The middle has to be in front of the camera and inside the picture, so a painter who is
    // merely out of frame is not reported as hidden.
    const Vec3 inView = camera->WorldToViewportPoint(middle);
    if (inView.z > 0.0f && inView.x > 0.0f && inView.x < 1.0f && inView.y > 0.0f && inView.y < 1.0f) {
        constexpr int pointCount = 15;
        int covered = 0;
        std::map<std::string, std::pair<int, const MeshRenderer*>>
            before; // By name, so that a person is one.
        for (int row = 0; row < 5; ++row) {
            for (int column = -1; column <= 1; ++column) {
                // The rows lie at 10, 30, 50, 70 and 90 percent of the figure's height. The
                // columns are spread along the camera's right, so they stay side by side in the
                // picture from any angle.
                const float height = extent->Min().y + extent->Size().y * (0.1f + 0.2f * row);
                const Vec3 point = Vec3(middle.x, height, middle.z) + right * (0.2f * column);
                const float distance = glm::distance(eye, point);
                // Dividing by the distance makes the direction of unit length, and the same
                // distance ends the ray at the point, so nothing behind the painter counts.
                if (const auto hit = scenery.Cast({eye, (point - eye) / distance}, distance, anything)) {
                    ++covered;
                    auto& [count, renderer] = before[NameOf(*hit->renderer)];
                    ++count;
                    renderer = hit->renderer;
                }
            }
        }
        // Of 15 points, 8 to 11 covered make a half hidden frame and 12 or more a hidden one; a
        // frame goes into just one of the two tallies.
        if (covered * 2 >= pointCount) {
            // The covered points may belong to different things, but only the name with the most
            // of them is blamed. At least 8 points are covered here, so `before` is not empty.
            const auto& [name, most] =
                *std::ranges::max_element(before, {}, [](const auto& each) { return each.second.first; });
            const float share = ShareOf(*most.second);
            Tally& tally = (covered * 5 >= pointCount * 4 ? hiding : halfHiding)[shot + " | " + name];
            ++tally.frames;
            // The comparison adds 1 or 0, which counts the frames in which it was thinned at all.
            tally.seenThrough += share > 0.0f;
            const Vec3 where = PlaceOf(most.second->Owner());
            line += fmt::format(" hidden {}/{} by {} at {:.1f},{:.1f} (thinned {:.2f})", covered, pointCount,
                                name, where.x, where.z, share);
        }
    }

    // A grid over the picture, looking for what comes within reach of the lens.
    constexpr int columns = 16;
    constexpr int rows = 12;
    std::map<std::string, std::pair<int, const MeshRenderer*>> near;
    // Things whose bounds lie wholly out of reach of the eye are dropped before their mesh is
    // tested.
    const auto isNear = [&](const Bounds& bounds) {
        return glm::distance(bounds.ClosestPoint(eye), eye) < lensReach;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The half steps aim each ray at the middle of its cell: the first column is at 0.5 /
            // 16, about 0.03.
            const Vec2 point{(column + 0.5f) / columns, (row + 0.5f) / rows};
            if (const auto hit = scenery.Cast(camera->ViewportPointToRay(point), lensReach, isNear)) {
                auto& [cells, renderer] = near[NameOf(*hit->renderer)];
                ++cells;
                renderer = hit->renderer;
            }
        }
    }
    for (const auto& [name, found] : near) {
        // The grid has 192 cells, so a thing needs 20 of them to count: 19 are 9.9 percent.
        // Several things can pass in the same frame, and each gets its own tally.
        const float share = float(found.first) / (columns * rows);
        if (share < filledShare)
            continue;
        const float thinned = ShareOf(*found.second);
        Tally& tally = filling[shot + " | " + name];
        ++tally.frames;
        tally.seenThrough += thinned > 0.0f;
        line += fmt::format(" fills {:.0f}% by {} (thinned {:.2f})", share * 100.0f, name, thinned);
    }

    // A frame in which nothing hides or crowds leaves no line, though `looked` has counted it.
    if (!line.empty())
        lines += fmt::format("{:.3f} {} at {:.1f},{:.1f},{:.1f} eye {:.1f},{:.1f},{:.1f}:{}\n", seconds, shot,
                             middle.x, middle.y, middle.z, eye.x, eye.y, eye.z, line);
}

void Watch::Note(double seconds, const std::string& picture) {
    lines += fmt::format("{:.3f} picture {}\n", seconds, picture);
}

// Nothing is cleared, so a later call writes the earlier findings again along with the new ones. A
// failed write throws.
void Watch::Save() const {
    std::string text = fmt::format("frames looked at: {}\n", looked);
    // The maps are taken by address, so that listing them with their titles copies none.
    for (const auto& [title, tallies] : {std::pair{"hides the painter", &hiding},
                                         {"hides half the painter", &halfHiding},
                                         {"fills the lens", &filling}}) {
        for (const auto& [what, tally] : *tallies)
            text +=
                fmt::format("{}: {} frames ({} thinned): {}\n", title, tally.frames, tally.seenThrough, what);
    }
    text += "\n" + lines;
    if (const std::error_code error = DiskFiles().WriteAll(
            file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())))
        throw std::runtime_error(fmt::format("could not write {}: {}", file.string(), error.message()));
}

} // namespace Marovane::Runner
