/*
 * Decides where a popup piece of furniture may stand, and shows or hides it there. The easel and
 * the expo table each answer QueryPlacement through the shared FindSpot, with their own search
 * range and first side to try. FindSpot pulls the wish onto the nav mesh, moves it away from the
 * place where the other piece is used, and finally has it kept clear of bystanders. The finding
 * only computes a pose; Place and Hide change the piece itself.
 */
#include "game/easel/popup/PopupFurniture.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

namespace {

// Spare room added to the radii whenever a spot is tested against people or the other piece.
constexpr float Elbowroom = 0.2f;
constexpr float MaxTableYaw = 65.0f;

/// The mesh point nearest to `centre`, moved by as much as the user's place must move to be on the mesh too.
std::optional<Vec3> SnapToNavMesh(Vec3 centre, Vec3 usersPlace, float range) {
    const std::optional<Vec3> onMesh = Navigation::SamplePosition(centre, range);
    const std::optional<Vec3> user = Navigation::SamplePosition(usersPlace, range);
    // Both samples must succeed. If the centre is on the mesh at x 5 and the user's place at x 6
    // has its nearest mesh point at 5.6, the piece moves by -0.4 to 4.6.
    return onMesh && user ? std::optional(*onMesh + *user - usersPlace) : std::nullopt;
}

/// Somebody who stands in the way of a piece, and how much room they take.
struct Bystander {
    Vec3 place;
    float room = 0.0f;
};

/// Everybody who walks the mesh but the painter, who sets the piece down.
std::vector<Bystander> Bystanders() {
    std::vector<Bystander> bystanders;
    for (const IActor* actor : Inject::Get<IActorDictionary>()->GetIterator()) {
        const auto* component = dynamic_cast<const Component*>(actor);
        // Actors that are not components, or have no enabled agent, do not count as being in the
        // way.
        const NavMeshAgent* agent = component ? component->Owner().GetComponent<NavMeshAgent>() : nullptr;
        if (agent && agent->IsActiveAndEnabled() && !actor->HasTag("Player"))
            bystanders.push_back({actor->Position(), agent->radius});
    }
    return bystanders;
}

} // namespace

void PopupFurniture::Describe(TypeBuilder<PopupFurniture>& type) {
    type.Base<PopupObjectBehaviour>();
    type.Field("interactPoint", &PopupFurniture::interactPoint);
    type.Field("otherInteractPoint", &PopupFurniture::otherInteractPoint);
    type.Field("visuals", &PopupFurniture::visuals).Required();
    type.Field("switched", &PopupFurniture::switched);
}

void PopupFurniture::Place(Vec3 position, Quat rotation) {
    // Moved before it is switched on, so that its obstacle does not come to life at the old place.
    GetTransform().SetPositionAndRotation(position, rotation);
    SetStanding(true);
}

void PopupFurniture::Hide() {
    GetTransform().SetPosition(Vec3(0.0f));
    SetStanding(false);
}

void PopupFurniture::SetStanding(bool isStanding) {
    isActive = isStanding;
    visuals->SetActive(isStanding);
    // The piece must contain a NavMeshObstacle, here and in Radius. Inactive objects are searched
    // too, as the piece may be hidden at the time.
    Owner().GetComponentInChildren<NavMeshObstacle>(Inactive::Include)->SetEnabled(isStanding);
    for (const Handle<Component>& component : switched)
        component->SetEnabled(isStanding);

    auto* interactable = Owner().GetComponentInChildren<IInteractableTogglable>(Inactive::Include);
    if (!interactable || std::exchange(isBlocking, !isStanding) == isBlocking)
        return;

    if (isBlocking)
        interactable->PushInteractableBlocker();
    else
        interactable->PopInteractableBlocker();
}

float PopupFurniture::Radius() const {
    return Owner().GetComponentInChildren<NavMeshObstacle>(Inactive::Include)->radius;
}

PopupPlacement PopupFurniture::FindSpot(Vec3 position, Quat rotation, const Search& search) const {
    // The user's place relative to the piece as it stands now; turned by the wanted rotation it
    // gives the place for the new pose. Without an interactPoint the centre stands in for it.
    const Vec3 local =
        interactPoint ? GetTransform().InverseTransformPoint(interactPoint->Position()) : Vec3(0.0f);
    const auto snap = [&](Vec3 centre) {
        return SnapToNavMesh(centre, centre + rotation * local, search.range);
    };

    std::optional<Vec3> spot = snap(position);
    if (!spot) {
        Log::Info("{} found no nav mesh", search.name);
        return {false, position, rotation};
    }

    const float radius = Radius();
    const bool isOtherOut = otherInteractPoint && otherInteractPoint->Owner().IsActiveInHierarchy();
    // With a radius of 0.5 the spot must be at least 0.7 from the other piece's interact point. A
    // piece that is not out does not matter.
    if (!isOtherOut || glm::distance(*spot, otherInteractPoint->Position()) >= radius + Elbowroom)
        return {true, KeepClearOfBystanders(*spot, rotation, snap), rotation};

    // It would stand where the other piece is used from: try beside that, then before it.
    const Transform& other = *otherInteractPoint->Parent();
    for (const Vec3 side :
         {search.firstSide * other.Right(), -search.firstSide * other.Right(), other.Forward()}) {
        const Vec3 centre = other.Position() + 3.0f * radius * side;
        spot = snap(centre).value_or(centre);
        // With a radius of 0.5 the candidate lies 1.5 from the other piece, and must end up at
        // least 1.0 from its interact point and 0.7 from its middle. If none of the three passes,
        // the last one, in front, is kept.
        if (glm::distance(*spot, otherInteractPoint->Position()) >= 2.0f * radius &&
            glm::distance(*spot, other.Position()) >= radius + Elbowroom)
            break;
    }

    return {true, KeepClearOfBystanders(*spot, rotation, snap), rotation};
}

Vec3 PopupFurniture::KeepClearOfBystanders(Vec3 spot, Quat rotation,
                                           const std::function<std::optional<Vec3>(Vec3)>& snap) const {
    // Measured from the middle of what it stands on, which is not always under its origin.
    const auto& obstacle = *Owner().GetComponentInChildren<NavMeshObstacle>(Inactive::Include);
    const Vec3 middle = rotation * obstacle.center;
    const std::vector<Bystander> bystanders = Bystanders();
    const auto inTheWay = [&](Vec3 at) {
        return std::ranges::find_if(bystanders, [&](const Bystander& bystander) {
            const Vec3 apart = bystander.place - (at + middle);
            // Height is ignored. A radius of 0.5 and a bystander of 0.3 need 1.0 between them.
            return glm::length(Vec2{apart.x, apart.z}) < obstacle.radius + bystander.room + Elbowroom;
        });
    };

    const auto standing = inTheWay(spot);
    if (standing == bystanders.end())
        return spot;

    // It would stand on somebody: try before them, on the side of the painter who sets it down, then beside them.
    const Bystander bystander = *standing;
    const auto level = [](Vec3 axis) { return Normalized(Vec3{axis.x, 0.0f, axis.z}); };
    const Vec3 forward = level(rotation * Axis::forward);
    const Vec3 right = level(rotation * Axis::right);
    for (const Vec3 side : {-forward, -right, right}) {
        // Half an Elbowroom more than the test asks for, 1.1 instead of 1.0 in the example above,
        // so that a small shift by the snap does not fail it. Taking off the middle turns the
        // obstacle's place back into the piece's origin.
        const Vec3 at =
            bystander.place + (obstacle.radius + bystander.room + 1.5f * Elbowroom) * side - middle;
        // Only where the painter can walk to it: a spot off the ground would stand it in the lake or a wall.
        const std::optional<Vec3> candidate = snap(at);
        if (candidate && inTheWay(*candidate) == bystanders.end())
            return *candidate;
    }
    // With no free side the spot stays as it was, rather than the placement being refused.
    return spot;
}

PopupPlacement PopupEaselPlacement::QueryPlacement(Vec3 position, Quat rotation) const {
    // The negative side tries the left of the other piece first, where the table begins with the
    // right.
    return FindSpot(position, rotation, {.range = 1.5f, .firstSide = -1.0f, .name = "Easel"});
}

void PopupExpoSlotPlacement::Describe(TypeBuilder<PopupExpoSlotPlacement>& type) {
    type.Base<PopupFurniture>();
    type.Field("expoItem", &PopupExpoSlotPlacement::expoItem).Required();
    type.Field("mainCharacter", &PopupExpoSlotPlacement::mainCharacter).Required();
}

PopupPlacement PopupExpoSlotPlacement::QueryPlacement(Vec3 position, Quat rotation) const {
    const IActor* player = Inject::Get<IActorDictionary>()->FindActor(mainCharacter->Id());
    if (!player)
        Log::Warning("No Actor");
    else if (Items::ActorInventory::CountItems(*player, expoItem->Reference()) == 0)
        return {false, position, rotation};

    // The yaw is taken as the shortest turn from zero before it is clamped, so 350 degrees counts
    // as 10 away and is not cut to 65. Pitch and roll are dropped, which keeps the table upright.
    const float yaw = Clamp(-DeltaAngle(ToEuler(rotation).y, 0.0f), -MaxTableYaw, MaxTableYaw);
    return FindSpot(position, FromEuler({0.0f, yaw, 0.0f}),
                    {.range = 3.0f, .firstSide = 1.0f, .name = "Expotable"});
}

} // namespace Marovane::Easel
