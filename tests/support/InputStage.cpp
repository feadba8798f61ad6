/*
 * Builds the objects that input tests share: a host for the input components, a ground and props
 * to point at.
 */
#include "support/InputStage.h"

#include "engine/physics/Colliders.h"
#include "game/contracts/DeclareAliases.h"
#include "game/input/ActuationSelector.h"
#include "game/input/MonoInputUpdater.h"
#include "game/input/polled/StandaloneHotkeyInput.h"
#include "game/input/polled/StandalonePaintingInput.h"
#include "game/input/polled/StandalonePlayerInput.h"

namespace Marovane::InputStage {

GameObject& AddInputComponents() {
    using namespace InputManagement;
    // DeclareAliases runs only if nothing has declared the player input yet, so this can follow
    // RegisterTheGame.
    if (!Inject::IsDeclared<IPlayerInput>())
        DeclareAliases();

    GameObject& host = GameObject::Create("Input");
    host.AddComponent<MonoInputUpdater>();
    host.AddComponent<ActuationSelector>();
    host.AddComponent<StandalonePlayerInput>();
    host.AddComponent<StandalonePaintingInput>();
    host.AddComponent<StandaloneHotkeyInput>();
    return host;
}

GameObject& AddGround() {
    GameObject& ground = GameObject::Create("Ground");
    // As centre and size, this puts the top at y = 0, spanning 0 to 60 in x and z.
    ground.AddComponent<BoxCollider>().SetShape({30.0f, -0.5f, 30.0f}, {60.0f, 1.0f, 60.0f});
    return ground;
}

Prop& AddProp(const std::string& name, Vec3 position) {
    GameObject& prop = GameObject::Create(name);
    prop.GetTransform().SetPosition(position);

    // The colliders sit on two children, stacked from 0 to 0.4 above the position, while Prop sits
    // on their parent.
    for (const float height : {0.1f, 0.3f})
        GameObject::Create("Part", &prop).AddComponent<BoxCollider>().SetShape(Axis::up * height, Vec3(0.2f));
    return prop.AddComponent<Prop>();
}

} // namespace Marovane::InputStage
