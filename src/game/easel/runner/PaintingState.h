#pragma once

#include "engine/base/Rotation.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/painting/brushes/IBrush.h"
#include "game/painting/input/IDrawingPaintingStateContext.h"
#include "game/painting/stamping/PoseStateTracking.h"

// What the states of one painting mode share, and the narrow views of it that each is given.

namespace Marovane::Easel {

class IEaselPainterContext {
public:
    virtual ~IEaselPainterContext() = default;

    /// The actor whose inventory holds the canvas.
    virtual IActor& Easel() const = 0;
    virtual IActor& Author() const = 0;
};

class IEaselCanvasContext {
public:
    virtual ~IEaselCanvasContext() = default;

    /// Raised by every SetCanvas, whether or not it changes anything.
    Event<> onCanvasChanged;

    /// Null while the easel is empty.
    virtual ISpawnedPainting* Canvas() const = 0;
    virtual void SetCanvas(ISpawnedPainting* value) = 0;

    /// Removes the canvas's object from the scene. The painting itself is not touched.
    void DestroyCanvas();
};

class IBrushToolState {
public:
    virtual ~IBrushToolState() = default;

    /// Good until the next SetBrush.
    virtual const Painting::IBrush& Brush() const = 0;
    virtual void SetBrush(std::unique_ptr<Painting::IBrush> value) = 0;

    virtual float BrushSize() const = 0;
    virtual void SetBrushSize(float value) = 0;
};

class IColorState {
public:
    virtual ~IColorState() = default;

    virtual BlitColor Color() const = 0;
    virtual void SetColor(const BlitColor& value) = 0;
};

class IPaintingTimeContext {
public:
    virtual ~IPaintingTimeContext() = default;

    /// The game time from which the time spent on the painting counts.
    virtual float PaintingTimeEpoch() const = 0;
    virtual void SetPaintingTimeEpoch(float value) = 0;

    void RestartClock();
    float TimeOnClock() const;
};

/// In the hand of a painter who owns no brush.
class NullBrush final : public Painting::IBrush {
public:
    std::shared_ptr<const Texture> PatternTexture() const override { return nullptr; }
    BrushId Id() const override { return {}; }
    float CurrentAngle() const override { return 0.0f; }
    void Draw(const ICanvas&, std::span<const CanvasStamp>, CommandBuffer&, bool) override {}
};

/// The context of a mode: who paints, with what and since when. A subclass says where the canvas is.
class PaintingState : public IEaselPainterContext,
                      public Painting::IDrawingPaintingStateContext,
                      public IBrushToolState,
                      public IColorState,
                      public IPaintingTimeContext {
public:
    void SetActors(IActor& newAuthor, IActor& newEasel);

    IActor& Easel() const final { return *easel; }
    IActor& Author() const final { return *author; }

    const Painting::IBrush& Brush() const final { return *brush; }
    void SetBrush(std::unique_ptr<Painting::IBrush> value) final { brush = std::move(value); }

    float BrushSize() const final { return brushSize; }
    void SetBrushSize(float value) final { brushSize = value; }

    BlitColor Color() const final { return color; }
    void SetColor(const BlitColor& value) final { color = value; }

    float PaintingTimeEpoch() const final { return paintingTimeEpoch; }
    void SetPaintingTimeEpoch(float value) final { paintingTimeEpoch = value; }

    bool IsBrushOnCanvas() const final { return isBrushOnCanvas; }
    void SetIsBrushOnCanvas(bool value) final { isBrushOnCanvas = value; }

    std::optional<Mat4> GetBrushCursorTransform() const final { return brushMatrix; }
    void SetBrushTransform(const Mat4& localToWorld) final { brushMatrix = localToWorld; }
    void ClearBrushTransform() final { brushMatrix.reset(); }

private:
    Handle<IActor> easel;
    Handle<IActor> author;
    std::unique_ptr<Painting::IBrush> brush = std::make_unique<NullBrush>();
    float brushSize = 0.0f;
    BlitColor color;
    float paintingTimeEpoch = 0.0f;
    bool isBrushOnCanvas = false;
    std::optional<Mat4> brushMatrix;
};

/// The context of the modes that paint on the screen, where a second object shows the easel's painting.
class UIPaintingData final : public PaintingState,
                             public IEaselCanvasContext,
                             public Painting::IPosePaintingStateContext {
public:
    ISpawnedPainting* Canvas() const override { return canvas.Get(); }
    void SetCanvas(ISpawnedPainting* value) override;
    ItemId CanvasItemId() const override { return canvas ? canvas->Id() : ItemId::Invalid(); }

    bool IsPoseOnCanvas() const override { return isPoseOnCanvas; }
    void SetIsPoseOnCanvas(bool value) override { isPoseOnCanvas = value; }

    Vec3 PosePosition() const override { return posePosition; }
    void SetPosePosition(const Vec3& value) override { posePosition = value; }

    Quat PoseRotation() const override { return poseRotation; }
    void SetPoseRotation(const Quat& value) override { poseRotation = value; }

private:
    Handle<ISpawnedPainting> canvas;
    bool isPoseOnCanvas = false;
    Vec3 posePosition{0.0f};
    Quat poseRotation = noRotation;
};

} // namespace Marovane::Easel
