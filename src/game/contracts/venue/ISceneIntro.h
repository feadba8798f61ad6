#pragma once

#include "engine/base/Math.h"
#include "engine/base/Routine.h"
#include "game/core/IReferable.h"
#include "game/core/injection/Alias.h"

#include <optional>

namespace Marovane {

/// What hides the world while scenes change.
class IVenueCurtains : public virtual IReferable {
public:
    virtual void Open(bool ignoreVolumeFade) = 0;
    virtual void Close() = 0;
    virtual void SetShowing(bool isShowing) = 0;
    virtual void Warp(const Mat4& cameraWorldMatrix) = 0;
};

/// What plays as a scene is revealed, and as it is left.
class ISceneIntro {
public:
    virtual ~ISceneIntro() = default;

    /// Where the intro wants the curtains' camera, if it cares.
    virtual std::optional<Mat4> GetDesiredCameraMatrix() = 0;

    /// The routine to wait for; an empty handle when there is none.
    virtual RoutineHandle RunIntro(IVenueCurtains& curtains) = 0;
    virtual RoutineHandle RunOutro(IVenueCurtains& curtains) = 0;

    virtual bool IsIntroPlaying() const { return false; }
};

class DefaultSceneIntro : public ISceneIntro {
public:
    std::optional<Mat4> GetDesiredCameraMatrix() override { return std::nullopt; }
    RoutineHandle RunIntro(IVenueCurtains&) override { return {}; }
    RoutineHandle RunOutro(IVenueCurtains&) override { return {}; }
};

using SceneIntroAlias = ForwardingAlias<ISceneIntro, DefaultSceneIntro>;

} // namespace Marovane
