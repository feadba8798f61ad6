/*
 * Packs paint records into a compact byte stream and back. The factories fill the body's
 * general-purpose fields for one type; Serialize writes a header with the type in its low four
 * bits, then the payload that type calls for, and the reader learns from the type how much to
 * take. Points and view directions are quantised when a record is filled, not when it is written,
 * so it already has its stored precision in memory. Paired read and write methods must keep the
 * same field order and widths.
 */
#include "game/painting/stream/PaintInputRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Marovane::Painting {
namespace {

constexpr float QuantumsPerUnit = 32767.0f;
constexpr int TicksShift = 4;

/// In a stroke's header this value announces a full count; it never means seven ticks.
constexpr std::uint32_t FullCountFollows = 7;

// NaN is caught first because clamp lets it through and converting it to an integer is undefined.
// Fractions are cut toward zero: 0.5 gives 16383.5, stored as 16383. Zero, 1 and -1 come back
// exactly.
std::int16_t Quantise(float unitValue) {
    if (std::isnan(unitValue))
        return 0;
    return static_cast<std::int16_t>(std::clamp(unitValue, -1.0f, 1.0f) * QuantumsPerUnit);
}

float Dequantise(std::int16_t quantums) {
    return static_cast<float>(quantums) / QuantumsPerUnit;
}

template<typename T, std::size_t Size>
void WriteFirst(std::size_t count, const std::array<T, Size>& values, ByteWriter& writer) {
    for (const T value : std::span(values).first(count))
        writer.Write<T>(value);
}

template<typename T, std::size_t Size>
void ReadFirst(std::size_t count, std::array<T, Size>& values, ByteReader& reader) {
    for (T& value : std::span(values).first(count))
        value = reader.Read<T>();
}

PaintInputRecord RecordOfType(std::uint8_t type) {
    PaintInputRecord record;
    record.type = type;
    return record;
}

[[noreturn]] void FailAtHeader(std::uint8_t header, ByteReader& reader) {
    // Goes back over the header, so that the message shows it with the three bytes after it. If
    // fewer than four bytes are left, the read itself throws MalformedData instead.
    reader.SetPosition(reader.Position() - 1);
    const auto bytesThere = reader.Read<std::int32_t>();
    throw DataMisalignedError(fmt::format("Unexpected byte {}, type: {}, data: {}, int: {}", header,
                                          header & PaintRecordBody::TypeMask,
                                          header & PaintRecordBody::DataMask, bytesThere));
}

} // namespace

Vec2 PaintRecordBody::Point() const {
    return {Dequantise(shorts[0]) * VP_Max, Dequantise(shorts[1]) * VP_Max};
}

// Dividing by VP_Max brings ±4 into ±1. A coordinate of 1 becomes 0.25 * 32767 = 8191.75, stored
// as 8191 and read back as about 0.9999.
void PaintRecordBody::SetPoint(Vec2 point) {
    shorts[0] = Quantise(point.x / VP_Max);
    shorts[1] = Quantise(point.y / VP_Max);
}

Mat4 PaintRecordBody::ProjectionMatrix() const {
    return Mat4(Vec4(floats[0], 0.0f, 0.0f, 0.0f), Vec4(0.0f, floats[1], 0.0f, 0.0f),
                Vec4(floats[2], floats[3], floats[4], floats[5]), Vec4(0.0f, 0.0f, -1.0f, 0.0f));
}

// The focal lengths in floats[0] and floats[1] are not quantised and come back exactly;
// StampInput::LocalRay uses these two.
void PaintRecordBody::SetProjectionMatrix(const Mat4& projection) {
    floats = {projection[0][0], projection[1][1], projection[0][2],
              projection[1][2], projection[2][2], projection[2][3]};
}

Mat4 PaintRecordBody::LocalViewMatrix() const {
    Mat4 view(1.0f);
    for (int element = 0; element < 9; ++element)
        view[element / 3][element % 3] = Dequantise(shorts[element]);
    view[3] = Vec4(floats[0], floats[1], floats[2], 1.0f);
    return view;
}

void PaintRecordBody::SetLocalViewMatrix(const Mat4& view) {
    // Only directions are taken from these nine, so they may be scaled together until they fit.
    float largest = 1.0f;
    // Starting from 1 leaves smaller matrices as they are. Unit axes scaled by 2 along the
    // coordinate axes give a largest of 2 and are stored at length 1. Clamping each element by
    // itself would bend the directions instead.
    for (int element = 0; element < 9; ++element)
        largest = std::max(largest, std::abs(view[element / 3][element % 3]));
    for (int element = 0; element < 9; ++element)
        shorts[element] = Quantise(view[element / 3][element % 3] / largest);

    // The position is not divided by `largest`: it is kept as floats and has no range to fit.
    for (int axis = 0; axis < 3; ++axis)
        floats[axis] = view[3][axis];
}

BlitColor PaintRecordBody::Color() const {
    return {floats[0], floats[1], floats[2], floats[3], floats[4], floats[5]};
}

void PaintRecordBody::SetColor(const BlitColor& color) {
    floats = {color.r, color.g, color.b, color.a, color.fill, color.wetness};
}

// Expects a pure rotation. Magnitudes come from the diagonal; w is taken as positive and the other
// signs come from differences across the diagonal. A quarter turn about z has the diagonal 0, 0,
// 1, so w and z are sqrt(2) / 2 and x and y are 0.
Quat PaintRecordBody::QuaternionFromMatrix(const Mat4& matrix) {
    const auto component = [](float diagonalSum, float signSource) {
        // Rounding can push the sum slightly below zero, where sqrt would give NaN.
        const float magnitude = std::sqrt(std::max(0.0f, 1.0f + diagonalSum)) / 2.0f;
        return signSource < 0.0f ? -magnitude : magnitude;
    };

    Quat rotation;
    rotation.w = component(matrix[0][0] + matrix[1][1] + matrix[2][2], 0.0f);
    rotation.x = component(matrix[0][0] - matrix[1][1] - matrix[2][2], matrix[1][2] - matrix[2][1]);
    rotation.y = component(matrix[1][1] - matrix[0][0] - matrix[2][2], matrix[2][0] - matrix[0][2]);
    rotation.z = component(matrix[2][2] - matrix[0][0] - matrix[1][1], matrix[0][1] - matrix[1][0]);
    return rotation;
}

// Must match ReadStatePayload case by case. The caller writes the header first; a stroke or an
// unknown type matches no case and adds nothing.
void PaintRecordBody::WriteStatePayload(ByteWriter& writer) const {
    switch (type) {
    case Type_NewSeed:
    case Type_BrushChanged:
        writer.Write<std::uint32_t>(number);
        break;
    case Type_ProjectionChanged:
    case Type_ColorChanged:
        WriteFirst(6, floats, writer);
        break;
    case Type_ViewChanged:
        WriteFirst(9, shorts, writer);
        WriteFirst(3, floats, writer);
        break;
    case Type_SizeChanged:
        writer.Write<float>(floats[0]);
        break;
    case Type_TickRateChanged:
        writer.Write<std::uint8_t>(tickRate);
        break;
    }
}

// An unknown type reads nothing, which the V3 reader relies on to pass over it.
void PaintRecordBody::ReadStatePayload(ByteReader& reader) {
    switch (type) {
    case Type_NewSeed:
    case Type_BrushChanged:
        number = reader.Read<std::uint32_t>();
        break;
    case Type_ProjectionChanged:
    case Type_ColorChanged:
        ReadFirst(6, floats, reader);
        break;
    case Type_ViewChanged:
        ReadFirst(9, shorts, reader);
        ReadFirst(3, floats, reader);
        break;
    case Type_SizeChanged:
        floats[0] = reader.Read<float>();
        break;
    case Type_TickRateChanged:
        tickRate = reader.Read<std::uint8_t>();
        break;
    }
}

void PaintRecordBody::WritePoint(ByteWriter& writer) const {
    WriteFirst(2, shorts, writer);
}

void PaintRecordBody::ReadPoint(ByteReader& reader) {
    ReadFirst(2, shorts, reader);
}

// Three ticks, pressed, give 4 | 0x30 | 0x80 = 0xB4. A `tickBits` of 8 would land in the button's
// bit, so callers cap it first.
std::uint8_t PaintRecordBody::PackStrokeHeader(std::uint32_t tickBits) const {
    return static_cast<std::uint8_t>(Type_Stroke | (tickBits << TicksShift) | (isPressed ? ButtonMask : 0));
}

void PaintRecordBody::UnpackStrokeHeader(std::uint8_t header) {
    isPressed = (header & ButtonMask) != 0;
    number = (header & TicksMask) >> TicksShift;
}

PaintInputRecord PaintInputRecord::NewSeed(std::uint32_t seed) {
    PaintInputRecord record = RecordOfType(Type_NewSeed);
    record.number = seed;
    return record;
}

PaintInputRecord PaintInputRecord::ChangeProjection(const Mat4& projection) {
    PaintInputRecord record = RecordOfType(Type_ProjectionChanged);
    record.SetProjectionMatrix(projection);
    return record;
}

PaintInputRecord PaintInputRecord::ChangeView(const Mat4& view) {
    PaintInputRecord record = RecordOfType(Type_ViewChanged);
    record.SetLocalViewMatrix(view);
    return record;
}

PaintInputRecord PaintInputRecord::Stroke(Vec2 point, std::uint32_t ticksElapsed, bool isPressed) {
    PaintInputRecord record = RecordOfType(Type_Stroke);
    record.SetPoint(point);
    record.number = ticksElapsed;
    record.isPressed = isPressed;
    return record;
}

PaintInputRecord PaintInputRecord::ChangeBrush(BrushId brush) {
    PaintInputRecord record = RecordOfType(Type_BrushChanged);
    record.number = brush.id;
    return record;
}

PaintInputRecord PaintInputRecord::ChangeSize(float size) {
    PaintInputRecord record = RecordOfType(Type_SizeChanged);
    record.floats[0] = size;
    return record;
}

PaintInputRecord PaintInputRecord::ChangeColor(const BlitColor& color) {
    PaintInputRecord record = RecordOfType(Type_ColorChanged);
    record.SetColor(color);
    return record;
}

PaintInputRecord PaintInputRecord::TickRateChange(std::uint8_t ticksPerSecond) {
    PaintInputRecord record = RecordOfType(Type_TickRateChanged);
    record.tickRate = ticksPerSecond;
    return record;
}

void PaintInputRecord::Serialize(ByteWriter& writer) const {
    if (type == Type_Stroke) {
        // Up to six ticks fit in the header. From seven on, the header says 7 and the full count
        // follows; seven itself must go this way too, since the reader expects a count after a 7.
        writer.Write<std::uint8_t>(PackStrokeHeader(std::min(Ticks(), FullCountFollows)));
        if (Ticks() >= FullCountFollows)
            writer.Write<std::uint32_t>(Ticks());
        WritePoint(writer);
    } else if (HasKnownType()) {
        writer.Write<std::uint8_t>(type);
        WriteStatePayload(writer);
    }
}

void PaintInputRecord::Serialize(ByteReader& reader) {
    const auto header = reader.Read<std::uint8_t>();
    type = header & TypeMask;
    // Checked before any payload is read: the length depends on the type, so after an unknown one
    // the next record could not be found.
    if (!HasKnownType())
        FailAtHeader(header, reader);

    if (type != Type_Stroke) {
        ReadStatePayload(reader);
        return;
    }

    UnpackStrokeHeader(header);
    if (number == FullCountFollows)
        number = reader.Read<std::uint32_t>();
    ReadPoint(reader);
}

} // namespace Marovane::Painting
