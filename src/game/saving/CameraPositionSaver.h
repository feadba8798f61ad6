#pragma once

#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/saving/Marshallable.h"

namespace Marovane::Saving {

/// Saves where the main view is, and puts its own object there when the game is loaded.
///
/// The game scene's intro saves the same fields under the same descriptor: a scene has one or the other.
class CameraPositionSaver final : public MarshallableBehaviour {
public:
    ObjectDescriptor Descriptor() const override {
        return {MarshalUtil::TypeMisc, MarshalUtil::IdMainCamera};
    }
    void Marshal(IDataObjectMarshaller& marshal) override;

private:
    InjectReference<IViewport> viewport;
};

} // namespace Marovane::Saving
