#pragma once

#include <functional>
#include <vector>

namespace Marovane::Bench {

/// The GL calls that some work made to set state, clear, draw and copy, to be made again with no engine
/// around them. Uploads are left out. The linker routes those calls through here: see CMakeLists.txt.
class GlRecording {
public:
    explicit GlRecording(const std::function<void()>& work);

    /// The engine's idea of the GL state stays true as long as the work was a steady frame.
    void Replay() const;

    int DrawCount() const { return drawCount; }

private:
    std::vector<std::function<void()>> calls;
    int drawCount = 0;
};

} // namespace Marovane::Bench
