#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>
#include <memory>

namespace Engine {

/// Pixels on their way back from the GPU, as they were at the request's place in its command buffer.
///
/// The bytes of an 8-bit RGBA texture come back as they are stored, bottom row first; other formats are
/// rounded to 8 bits. A request is done at the start of a later frame's rendering, or when waited for.
struct Readback {
    /// Called once, on the main thread, also after an error. It may move the pixels out.
    using Callback = std::function<void(Readback&)>;

    bool isDone = false;
    bool hasError = false;
    Bitmap pixels;
};

} // namespace Engine
