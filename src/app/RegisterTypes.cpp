/*
 * Fills a type registry from one table that pairs a library's name with a function that registers
 * its types. A single loop walks the table from top to bottom, so the order of the rows is the
 * order of registration: engine rows first, then framework, then game, and the app's own last. A
 * library with two such functions takes two rows under the same name, one after the other. The
 * table is constant, and what changes is the registry passed in.
 */
#include "app/RegisterTypes.h"

#include "app/ServiceBuilderInjectConfig.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphs/RegisterTypes.h"
#include "engine/navigation/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "framework/core/RegisterTypes.h"
#include "framework/flow/RegisterTypes.h"
#include "framework/platform/RegisterTypes.h"
#include "framework/services/RegisterTypes.h"
#include "game/activation/RegisterTypes.h"
#include "game/actors/RegisterTypes.h"
#include "game/brains/RegisterTypes.h"
#include "game/contracts/RegisterTypes.h"
#include "game/conversation/RegisterStoryTypes.h"
#include "game/conversation/RegisterTypes.h"
#include "game/core/RegisterTypes.h"
#include "game/dialogue/RegisterTypes.h"
#include "game/easel/RegisterTypes.h"
#include "game/gallery/RegisterTypes.h"
#include "game/input/RegisterTypes.h"
#include "game/items/RegisterTypes.h"
#include "game/menus/RegisterTypes.h"
#include "game/painting/RegisterTypes.h"
#include "game/presentation/RegisterTypes.h"
#include "game/saving/RegisterTypes.h"
#include "game/screens/RegisterTypes.h"
#include "game/venue/RegisterTypes.h"
#include "game/widgets/RegisterTypes.h"
#include "game/world/RegisterTypes.h"

namespace Marovane {
namespace {

struct Library {
    // Points at a string literal in each row, so the text lasts for the whole run and needs no
    // owner.
    const char* name;
    // A plain function pointer: a row fits only a function that takes the registry by reference
    // and returns nothing.
    void (*registerTypes)(TypeRegistry&);
};

// Has the same signature as the other rows' functions, so the loop needs no special case for the
// app.
void RegisterAppTypes(TypeRegistry& registry) {
    registry.Add<ServiceBuilderInjectConfig>();
}

// One a line, in the order of cmake/LibraryOrder.cmake.
// clang-format off
const std::initializer_list<Library> libraries{
    {"engine/graphics", RegisterGraphicsTypes},
    {"engine/physics", RegisterPhysicsTypes},
    {"engine/navigation", RegisterNavigationTypes},
    {"engine/animation", RegisterAnimationTypes},
    {"engine/camera", RegisterCameraTypes},
    {"engine/audio", RegisterAudioTypes},
    {"engine/ui", RegisterUiTypes},
    {"engine/graphs", RegisterGraphTypes},
    {"framework/core", Tolvex::RegisterTypes},
    {"framework/services", Tolvex::Services::RegisterTypes},
    {"framework/platform", Tolvex::Platform::RegisterTypes},
    {"framework/flow", Tolvex::Flow::RegisterTypes},
    {"game/core", RegisterCoreTypes},
    {"game/contracts", RegisterContractTypes},
    {"game/saving", Saving::RegisterTypes},
    {"game/activation", Activation::RegisterTypes},
    {"game/input", InputManagement::RegisterTypes},
    {"game/painting", Painting::RegisterTypes},
    {"game/actors", Actors::RegisterTypes},
    {"game/conversation", Conversations::RegisterTypes},
    {"game/conversation", Conversations::RegisterStoryTypes},
    {"game/screens", UI::RegisterScreenTypes},
    {"game/widgets", UI::RegisterWidgetTypes},
    {"game/menus", Menus::RegisterTypes},
    {"game/easel", Easel::RegisterTypes},
    {"game/items", Items::RegisterTypes},
    {"game/presentation", Presentation::RegisterTypes},
    {"game/dialogue", Dialogue::RegisterTypes},
    {"game/world", World::RegisterTypes},
    {"game/gallery", Galleries::RegisterTypes},
    {"game/venue", VenueFlow::RegisterTypes},
    {"game/brains", Brains::RegisterTypes},
    {"app", RegisterAppTypes},
};
// clang-format on

} // namespace

void RegisterAllTypes(TypeRegistry& registry) {
    for (const Library& library : libraries) {
        // The library is named before its types are added. For game/conversation this runs twice
        // in a row with the same name, once for each of its two functions.
        registry.BeginLibrary(library.name);
        library.registerTypes(registry);
    }
}

} // namespace Marovane
