/*
 * Works out which blend joins two cameras and how far that blend has got. Find picks an entry by
 * the cameras' object names, and a null answer leaves the choice to the caller. ShareAfter then
 * turns the seconds since the change into the new camera's share.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/animation/Ease.h"

namespace Engine {

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style).Shorthand();
    type.Field("duration", &CameraBlend::duration).Range(0.0f, 60.0f);
}

float CameraBlend::ShareAfter(float seconds) const {
    // With a duration of 0 the comparison fails at 0 seconds, so nothing is divided by zero and
    // the share is 1 at once.
    const float share = seconds < duration ? seconds / duration : 1.0f;
    switch (style) {
    case CameraBlendStyle::EaseInOut:
        return Eased(Ease::InOutSine, share);
    case CameraBlendStyle::EaseIn:
        return Eased(Ease::InSine, share);
    case CameraBlendStyle::EaseOut:
        return Eased(Ease::OutSine, share);
    case CameraBlendStyle::Linear:
        return share;
    case CameraBlendStyle::Cut:
        break;
    }
    return 1.0f;
}

void CustomCameraBlend::Describe(TypeBuilder<CustomCameraBlend>& type) {
    type.Field("from", &CustomCameraBlend::from);
    type.Field("to", &CustomCameraBlend::to);
    type.Field("blend", &CustomCameraBlend::blend);
}

void CameraBlendTable::Describe(TypeBuilder<CameraBlendTable>& type) {
    type.Field("blends", &CameraBlendTable::blends).Shorthand();
}

const CameraBlend* CameraBlendTable::Find(std::string_view from, std::string_view to) const {
    constexpr std::string_view any = "*";
    using Names = std::pair<std::string_view, std::string_view>;

    // The whole table is searched for one pair before a looser one is tried, so table order
    // matters only between entries with the same names, where the first wins.
    for (const Names& names : {Names{from, to}, Names{any, to}, Names{from, any}, Names{any, any}}) {
        for (const CustomCameraBlend& entry : blends) {
            if (Names{entry.from, entry.to} == names)
                return &entry.blend;
        }
    }
    return nullptr;
}

} // namespace Engine
