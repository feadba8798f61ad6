#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A small humanoid figurine written as a VRM file by hand from the format's rules, for tests that import models.
///
/// Each bone carries a box skinned to it alone; the head has a textured part and a "smile" blend shape, and the
/// file carries a portrait. Tests may change the document before writing it.
struct FigurineVrm {
    nlohmann::json document;
    std::vector<std::uint8_t> binary;

    /// A figurine in the axes and layout of version 0 (facing -z) or 1 (facing +z).
    static FigurineVrm Make(int version, const std::string& title = "Clay Figure");

    /// The binary glTF file: header, JSON chunk, binary chunk.
    std::vector<std::uint8_t> Write() const;
};

/// Where each bone of the figurine sits, in the file's axes, relative to its parent (version 1's layout).
struct FigurineBone {
    const char* name;
    int parent;
    float x, y, z;
};
const std::vector<FigurineBone>& FigurineBones();

} // namespace Engine
