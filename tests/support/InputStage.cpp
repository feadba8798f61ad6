#include "support/InputStage.h"

#include "game/contracts/DeclareAliases.h"
#include "game/input/ActuationSelector.h"
#include "game/input/MonoInputUpdater.h"
#include "game/input/polled/StandaloneHotkeyInput.h"
#include "game/input/polled/StandalonePaintingInput.h"
#include "game/input/polled/StandalonePlayerInput.h"

namespace Marovane::InputStage {

GameObject& AddInputComponents() {
    using namespace InputManagement;
    DeclareAliases();

    GameObject& host = GameObject::Create("Input");
    host.AddComponent<MonoInputUpdater>();
    host.AddComponent<ActuationSelector>();
    host.AddComponent<StandalonePlayerInput>();
    host.AddComponent<StandalonePaintingInput>();
    host.AddComponent<StandaloneHotkeyInput>();
    return host;
}

} // namespace Marovane::InputStage
