#pragma once

#include "engine/graphics/Mesh.h"

namespace Engine::Gl {

/// The GL side of a Mesh: its buffers, filled again whenever the mesh has changed.
class MeshObject {
public:
    /// The vertex streams as shaders declare them, at the locations that Bind feeds.
    static const char* const streamDeclarations;

    MeshObject() = default;
    MeshObject(const MeshObject&) = delete;
    MeshObject& operator=(const MeshObject&) = delete;
    ~MeshObject();

    /// Sets what shaders read from a stream that the mesh does not have. Once for each context.
    static void SetMissingStreamValues();

    /// False for a mesh whose streams and indices do not fit together, which is reported once.
    bool Bind(const Mesh& mesh);

private:
    /// False when the driver could not take them, which is reported once.
    bool UploadVertices(const MeshData& data);
    void ReportFailedUpload(std::ptrdiff_t size);
    void UploadIndices(const MeshData& data);

    unsigned generation = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::uint64_t uploadedVersion = 0;
    std::uint64_t uploadedIndicesVersion = 0;
    std::size_t uploadedVertexCount = 0;
    bool isSound = false;
    bool hasReportedFailedUpload = false;
};

} // namespace Engine::Gl
