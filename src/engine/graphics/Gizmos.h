#pragma once

#include "engine/base/Color.h"
#include "engine/base/Global.h"
#include "engine/base/Math.h"

namespace Engine {

/// The colour and the transform in force for debug drawing.
struct Gizmos {
    Color color = Color::white;
    Mat4 matrix{1.0f};

    static Gizmos& Current() { return Global<Gizmos>(); }
};

} // namespace Engine
