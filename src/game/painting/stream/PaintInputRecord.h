#pragma once

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Math.h"
#include "game/contracts/painting/BlitColor.h"
#include "game/contracts/painting/PaintIds.h"

#include <array>
#include <cstdint>

namespace Marovane::Painting {

/// What a record holds in every version of the stream. Each type uses some of the fields and leaves the
/// rest zero; the accessors say which, and undo the quantisation.
struct PaintRecordBody {
    static constexpr std::uint8_t Type_NewSeed = 1;
    static constexpr std::uint8_t Type_ProjectionChanged = 2;
    static constexpr std::uint8_t Type_ViewChanged = 3;
    static constexpr std::uint8_t Type_Stroke = 4;
    static constexpr std::uint8_t Type_BrushChanged = 5;
    static constexpr std::uint8_t Type_SizeChanged = 6;
    static constexpr std::uint8_t Type_ColorChanged = 7;
    static constexpr std::uint8_t Type_TickRateChanged = 8;

    /// The parts of a header byte.
    static constexpr std::uint8_t TypeMask = 0x0F;
    static constexpr std::uint8_t TicksMask = 0x70;
    static constexpr std::uint8_t ButtonMask = 0x80;
    static constexpr std::uint8_t DataMask = 0xF0;

    static constexpr int PlatformTickRate = 210; ///< Ticks a second.
    static constexpr float VP_Max = 4.0f;        ///< The largest magnitude of a stroke coordinate.

    std::uint8_t type = 0;
    std::array<float, 6> floats{};
    std::array<std::int16_t, 9> shorts{};
    std::uint32_t number = 0; ///< The seed, the brush id or the ticks.
    bool isPressed = false;
    std::uint8_t tickRate = 0;

    std::uint32_t Seed() const { return number; }
    std::uint32_t Ticks() const { return number; }
    BrushId Brush() const { return BrushId{number}; }
    bool IsPressed() const { return isPressed; }
    float Size() const { return floats[0]; }
    int TickRate() const { return tickRate; }

    /// Coordinates beyond VP_Max are clamped.
    Vec2 Point() const;
    void SetPoint(Vec2 point);

    /// Only six elements are kept. The near plane that comes back is not the camera's.
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& projection);

    /// A matrix that scales up comes back with its directions intact and its scale reduced to fit.
    Mat4 LocalViewMatrix() const;
    void SetLocalViewMatrix(const Mat4& view);

    BlitColor Color() const;
    void SetColor(const BlitColor& color);

    static Quat QuaternionFromMatrix(const Mat4& matrix);

protected:
    /// The payload of any type but the stroke, which is the same in every version that knows the type.
    void WriteStatePayload(ByteWriter& writer) const;
    void ReadStatePayload(ByteReader& reader);

    void WritePoint(ByteWriter& writer) const;
    void ReadPoint(ByteReader& reader);

    bool HasKnownType() const { return type >= Type_NewSeed && type <= Type_TickRateChanged; }

    /// `tickBits` is 0 to 7.
    std::uint8_t PackStrokeHeader(std::uint32_t tickBits) const;
    void UnpackStrokeHeader(std::uint8_t header);
};

/// One record of a paint stream in its current version: a stroke sample, or a change of state that holds
/// until the next record of its type. The bytes are described in docs/formats.md.
struct PaintInputRecord : PaintRecordBody {
    static PaintInputRecord NewSeed(std::uint32_t seed);
    static PaintInputRecord ChangeProjection(const Mat4& projection);
    static PaintInputRecord ChangeView(const Mat4& view);
    static PaintInputRecord Stroke(Vec2 point, std::uint32_t ticksElapsed, bool isPressed);
    static PaintInputRecord ChangeBrush(BrushId brush);
    static PaintInputRecord ChangeSize(float size);
    static PaintInputRecord ChangeColor(const BlitColor& color);
    static PaintInputRecord TickRateChange(std::uint8_t ticksPerSecond);

    /// A record of an unknown type writes nothing.
    void Serialize(ByteWriter& writer) const;

    /// Throws DataMisalignedError at an unknown type, and MalformedData where the data ends early.
    void Serialize(ByteReader& reader);
};

class DataMisalignedError : public MalformedData {
public:
    using MalformedData::MalformedData;
};

} // namespace Marovane::Painting
