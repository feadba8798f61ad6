#pragma once

#include "engine/base/FileSystem.h"

#include <map>
#include <string>

namespace Marovane::Runner {

/// Looks, each frame, at what stands between the camera and the painter, and at what fills the picture close to the
/// lens, as a player would wince at either. It writes a line for each frame in which anything does, and a tally at
/// the end, so that a walk can be counted before and after a change.
class Watch {
public:
    explicit Watch(Path file) : file(std::move(file)) {}

    /// After a frame has been run: the camera stands where it was drawn from.
    void Look(double seconds);

    /// Notes a picture taken now, so that its line can be found beside the others.
    void Note(double seconds, const std::string& picture);

    /// Writes the lines and the tally.
    void Save() const;

private:
    struct Tally {
        int frames = 0;
        int seenThrough = 0; ///< Of those, the frames in which it was being thinned.
    };

    Path file;
    std::string lines;
    int looked = 0;
    std::string lastShot = "none";
    std::map<std::string, Tally> hiding;     ///< By what hides the painter's head and body.
    std::map<std::string, Tally> halfHiding; ///< By what hides half of them.
    std::map<std::string, Tally>
        filling; ///< By what covers a large share of the picture within reach of the lens.
};

} // namespace Marovane::Runner
