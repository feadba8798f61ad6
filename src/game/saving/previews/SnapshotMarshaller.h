#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/saving/Marshallable.h"

namespace Marovane::Saving {

/// Puts a small picture of the view into every save, for the save-slot screen. The game never loads it.
///
/// It needs a camera on its own object, which it keeps disabled and renders only while saving.
class SnapshotMarshaller final : public MarshallableBehaviour {
public:
    static constexpr ObjectDescriptor SnapshotDescriptor{MarshalUtil::TypeMisc, MarshalUtil::IdSnapshot};
    static constexpr int MaxSide = 4096;

    int width = 256;
    int height = 128;

    static void Describe(TypeBuilder<SnapshotMarshaller>& type);

    ObjectDescriptor Descriptor() const override { return SnapshotDescriptor; }
    void Marshal(IDataObjectMarshaller&) override {}

    using IMarshalable::MarshalRaw;
    void MarshalRaw(ByteWriter& writer) override;

protected:
    void OnCreate() override;

private:
    /// Empty when the picture could not be taken.
    Bitmap Capture();

    InjectReference<IViewport> viewport;
    Handle<Camera> camera;
};

} // namespace Marovane::Saving
