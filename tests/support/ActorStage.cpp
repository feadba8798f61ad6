#include "support/ActorStage.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/activation/Activator.h"
#include "game/saving/Marshaller.h"
#include "support/GameStage.h"

namespace Marovane::Actors {

namespace {

// Counts every position as inside it, so nobody is ever away from this home.
class SpotHome final : public IActorHome {
public:
    explicit SpotHome(std::optional<Vec3> spot) : spot(spot) {}

    HomeId Id() const override { return {}; }
    bool IsInLocation(Vec3, float) const override { return true; }
    // Without a spot the actor's own position comes back, so a homeless actor is at home wherever
    // it stands.
    Vec3 GetPointInLocation(Vec3 currentPosition) const override { return spot.value_or(currentPosition); }
    Quat GetLookRotation() const override { return noRotation; }

private:
    std::optional<Vec3> spot;
};

} // namespace

StageWorld::StageWorld() : InjectObject(true) {
    DefineAs<IActorHomeTracker>(this);
    DefineAs<IActorRegionChangeTracker>(this);
}

std::shared_ptr<IActorHome> StageWorld::GetHome(ActorId actor) {
    // The lookup runs only for an actor that is in the map, so asking never adds a home. The spot
    // is copied, so a later change to the map shows only in homes asked for afterwards.
    return std::make_shared<SpotHome>(homes.contains(actor) ? std::optional(homes[actor]) : std::nullopt);
}

ActorStage::ActorStage() : ActorStage("") {}

ActorStage::ActorStage(const std::string& ground) {
    // The people's templates name components of many libraries.
    RegisterTheGame();
    Monitor().Owner().AddComponent<InjectableCoroutineHost>();
    world = std::make_unique<StageWorld>();

    Build(*LoadYaml<ServiceModule>("!MarshallerServiceModule {mode: Binary}"));
    Build("startup/Activation/Module");
    if (ground.empty()) {
        BuildYard();
    } else {
        // Doubled braces are literal ones to fmt: "town/Scenery" becomes "{template:
        // town/Scenery}".
        SpawnYaml(fmt::format("{{template: {}}}", ground));
        SpawnYaml("{name: Yard, children: [{template: people/Providers}, {name: People}]}");
    }
}

void ActorStage::BuildYard() {
    // The ground's top is at y = 0 and its edge at x = 10. The island starts at x = 14, which
    // leaves a gap of 4.
    SpawnYaml(R"(
name: Yard
components: [!NavMeshSurface {}]
children:
  - {template: people/Providers}
  - {name: Ground, components: [!BoxCollider {center: [0, -0.5, 0], size: [20, 1, 20]}]}
  - {name: Wall, components: [!BoxCollider {center: [0, 1.5, 0], size: [6, 3, 0.6]}]}
  - {name: Island, components: [!BoxCollider {center: [16, -0.5, 0], size: [4, 1, 4]}]}
  - {name: People}
)");
}

ActorEntity& ActorStage::Place(const std::string& person, Vec3 position) {
    const Spawn spawn{.parent = Scenes::FindObject("People"), .position = position};
    GameObject& body = Assets::Load<Template>("people/" + person)->Instantiate(spawn);

    auto& actor = body.RequireComponent<ActorEntity>();
    actor.brainConfig = Assets::Load<ActorBrainConfig>("people/Brains/IdleWalker");
    return actor;
}

void ActorStage::BeginCareer(std::span<const std::uint8_t> save) {
    Step();
    // A failed assertion leaves only this function, so the caller carries on without the actors
    // having been activated.
    ASSERT_TRUE(Saving::Marshaller::Load(save).IsValid());
    Activation::Activator::ManualUpdate();
    Step(3);
}

} // namespace Marovane::Actors
