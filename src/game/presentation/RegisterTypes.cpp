/*
 * Fills a registry with the presentation types: the body types first, through their own function,
 * then those for gestures, props and sales.
 */
#include "game/presentation/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/presentation/gestures/GestureResolvers.h"
#include "game/presentation/props/BlendShapeInterpolation.h"
#include "game/presentation/props/OpenableDoor.h"
#include "game/presentation/sale/BidAnimationController.h"
#include "game/presentation/sale/BuyItemResolvingBehaviour.h"

namespace Marovane::Presentation {

void RegisterTypes(TypeRegistry& registry) {
    // This call already covers the body types, so a caller that wants the full set calls
    // RegisterTypes alone; calling both would add them twice.
    RegisterBodyTypes(registry);

    registry.Add<ChatterResolver>();
    registry.Add<EvaluateMessageResolver>();
    registry.Add<HaltResolvingBehaviour>();
    registry.Add<SulkMessageResolver>();
    registry.Add<TriggerEmotionResolver>();
    registry.Add<WaveMessageResolver>();

    registry.Add<BlendShapeInterpolation>();
    registry.Add<OpenableDoor>();

    registry.Add<BidAnimationController>();
    registry.Add<BidAnimationEventReciever>();
    registry.Add<BuyItemResolvingBehaviour>();
    registry.Add<CreateEventReciever>();
}

} // namespace Marovane::Presentation
