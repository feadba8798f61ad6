#pragma once

namespace Engine {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
};

enum class CullMode { Off, Front, Back };
enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

struct BlendState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;

    bool operator==(const BlendState&) const = default;
};

/// A fragment is drawn where `reference` compares true with the stencil buffer.
struct StencilState {
    CompareFunction compare = CompareFunction::Always;
    int reference = 0;
    bool writesReference = false;

    bool operator==(const StencilState&) const = default;
};

/// The fixed-function state of a shader pass.
struct RenderState {
    BlendState blend;
    CullMode cull = CullMode::Back;
    CompareFunction depthTest = CompareFunction::LessEqual;
    bool writesDepth = true;
    bool writesColor = true;
    /// With colour written, which of the targets are: a bit each, the first lowest.
    int writtenTargets = 0b1111;
    StencilState stencil;
    int clipDistances = 0;

    bool operator==(const RenderState&) const = default;
};

/// Where a material is drawn in the frame: lower numbers first.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Cutout = 2450;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

} // namespace Engine
