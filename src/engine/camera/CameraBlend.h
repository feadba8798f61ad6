#pragma once

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float duration = 0.8f; ///< In seconds.

    static void Describe(TypeBuilder<CameraBlend>& type);

    /// The new camera's share of the view, which is 1 once the blend is over.
    float ShareAfter(float seconds) const;
};

/// A blend for one pair of cameras, by the names of their objects. "*" stands for any.
struct CustomCameraBlend {
    std::string from;
    std::string to;
    CameraBlend blend;

    static void Describe(TypeBuilder<CustomCameraBlend>& type);
};

class CameraBlendTable : public Asset {
public:
    std::vector<CustomCameraBlend> blends;

    static void Describe(TypeBuilder<CameraBlendTable>& type);

    /// An entry that names both cameras wins, then one that names `to`, then `from`. Null when none fits.
    const CameraBlend* Find(std::string_view from, std::string_view to) const;
};

} // namespace Engine
