#pragma once

#include "engine/base/Math.h"
#include "game/contracts/items/ItemId.h"
#include "game/core/IReferable.h"

namespace Marovane {

/// The item that an easel presents.
class IPresentingItemHandle : public virtual IReferable {
public:
    virtual Mat4 CanvasToWorld() const = 0;
};

struct GetPresentingItemHandleMessageReply {
    Handle<IPresentingItemHandle> handle;
};

/// Sent to an easel. It comes back cancelled when the easel is empty.
struct GetPresentingItemHandle {
    using Reply = GetPresentingItemHandleMessageReply;
};

/// Steers a character who poses at a canvas; written every frame while the pose lasts.
class IPoseManipulator : public virtual IReferable {
public:
    /// The world point that the brush hand aims at.
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 value) = 0;

    virtual Vec3 OffsetFromCenter() const = 0;
    virtual void SetOffsetFromCenter(Vec3 value) = 0;

    /// Whether the brush touches the canvas.
    virtual bool IsDoingContact() const = 0;
    virtual void SetIsDoingContact(bool value) = 0;

    virtual ItemId BrushItem() const = 0;
    virtual void SetBrushItem(ItemId value) = 0;
};

struct PoseForDrawingMessageReply {
    Handle<IPoseManipulator> manipulator; ///< Weak, because it is the reply itself.
};

/// Pose at the canvas until the sender cancels.
struct PoseForDrawing {
    using Reply = PoseForDrawingMessageReply;

    bool showCharacter = false;
    ItemId brushItem;
};

struct RotateItemMessageReply {};

/// Sent to an easel, to turn the canvas that it presents.
struct RotateItemMessage {
    using Reply = RotateItemMessageReply;

    int rotationIndex = 0; ///< In quarter turns.
};

} // namespace Marovane
