#include "engine/graphics/gl/MeshObject.h"

#include "engine/base/Log.h"
#include "engine/graphics/gl/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace Engine::Gl {
namespace {

constexpr GLuint normalLocation = 1;
constexpr GLuint colorLocation = 2;

struct Stream {
    template<class Vector>
    Stream(const std::vector<Vector>& values)
        : bytes(std::as_bytes(std::span(values))), count(values.size()), components(Vector::length()) {}

    std::size_t VertexSize() const { return static_cast<std::size_t>(components) * sizeof(float); }

    std::span<const std::byte> bytes;
    std::size_t count;
    int components;
};

std::array<Stream, 7> StreamsOf(const MeshData& data) {
    return {data.positions, data.normals,   data.colors,   data.uvs,
            data.extras[0], data.extras[1], data.extras[2]};
}

bool FitsVertices(const MeshData& data) {
    const std::size_t vertexCount = data.positions.size();
    return std::ranges::all_of(StreamsOf(data), [&](const Stream& stream) {
        return stream.count == 0 || stream.count == vertexCount;
    });
}

bool FitsIndices(const MeshData& data) {
    const std::size_t vertexCount = data.positions.size();
    const auto fitsIndices = [&](const SubMesh& range) {
        return std::size_t{range.firstIndex} + range.indexCount <= data.indices.size();
    };
    return std::ranges::all_of(data.subMeshes, fitsIndices) &&
           std::ranges::all_of(data.indices, [&](std::uint32_t index) { return index < vertexCount; });
}

} // namespace

const char* const MeshObject::streamDeclarations = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec4 inExtra0;
layout(location = 5) in vec4 inExtra1;
layout(location = 6) in vec4 inExtra2;
)";

MeshObject::~MeshObject() {
    if (generation == 0 || generation != Device::Generation())
        return;

    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers.data());
}

void MeshObject::SetMissingStreamValues() {
    glVertexAttrib4f(normalLocation, 0, 0, -1, 0);
    glVertexAttrib4f(colorLocation, 1, 1, 1, 1);
}

bool MeshObject::Bind(const Mesh& mesh) {
    if (generation != Device::Generation()) {
        generation = Device::Generation();
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers.data());
        uploadedVersion = 0;
        uploadedIndicesVersion = 0;
    }

    glBindVertexArray(vertexArray);
    if (uploadedVersion == mesh.Version())
        return isSound;

    // A mesh whose vertices alone have moved, as a moving batch's every frame, keeps its indices on the GPU:
    // they are neither checked nor sent again, and the driver keeps what it knows of their range.
    const MeshData& data = mesh.Data();
    const bool hasSameIndices = isSound && uploadedIndicesVersion == mesh.IndicesVersion() &&
                                uploadedVertexCount == data.positions.size();
    uploadedVersion = mesh.Version();
    isSound = FitsVertices(data) && (hasSameIndices || FitsIndices(data));
    if (!isSound) {
        uploadedIndicesVersion = 0;
        Log::Error("Mesh '{}' is not drawn: its streams and indices do not fit together", mesh.Name());
        return false;
    }

    if (!UploadVertices(data)) {
        // Nothing is drawn from a buffer that was never filled; the next bind tries again.
        uploadedVersion = 0;
        uploadedIndicesVersion = 0;
        isSound = false;
        return false;
    }
    if (!hasSameIndices) {
        UploadIndices(data);
        uploadedIndicesVersion = mesh.IndicesVersion();
        uploadedVertexCount = data.positions.size();
    }
    return true;
}

bool MeshObject::UploadVertices(const MeshData& data) {
    // One buffer with the streams side by side in each vertex, so that the driver meets one layout for every mesh
    // with the same streams. Streams one after the other would sit at offsets that follow the vertex count, and a
    // software rasteriser compiles its vertex stage again for each layout that it has not seen.
    const auto streams = StreamsOf(data);
    std::array<std::size_t, streams.size()> offsets{};
    std::size_t stride = 0;
    for (std::size_t location = 0; location < streams.size(); ++location) {
        offsets[location] = stride;
        if (streams[location].count > 0)
            stride += streams[location].VertexSize();
    }

    // New storage each time, so that the driver need not wait for draws that still read the old; the streams are
    // laid side by side straight into it, so that the vertices are copied once on their way.
    const auto size = static_cast<GLsizeiptr>(data.positions.size() * stride);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    auto* const vertices =
        size > 0 ? static_cast<std::byte*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, size,
                                                            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT))
                 : nullptr;
    if (size > 0 && !vertices) {
        ReportFailedUpload(size);
        return false;
    }
    if (vertices) {
        for (std::size_t location = 0; location < streams.size(); ++location) {
            const Stream& stream = streams[location];
            std::byte* to = vertices + offsets[location];
            for (auto from = stream.bytes.begin(); from != stream.bytes.end();
                 from += stream.VertexSize(), to += stride)
                std::memcpy(to, &*from, stream.VertexSize());
        }
        if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_FALSE) {
            ReportFailedUpload(size);
            return false;
        }
    }
    for (GLuint location = 0; location < streams.size(); ++location) {
        const Stream& stream = streams[location];
        if (stream.count == 0) {
            glDisableVertexAttribArray(location);
            continue;
        }

        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, stream.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offsets[location]));
    }
    return true;
}

void MeshObject::ReportFailedUpload(std::ptrdiff_t size) {
    if (hasReportedFailedUpload)
        return;

    hasReportedFailedUpload = true;
    Log::Error("A mesh's vertices of {} bytes found no room on the GPU; it is not drawn until they do", size);
}

void MeshObject::UploadIndices(const MeshData& data) {
    const auto indices = std::as_bytes(std::span(data.indices));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STATIC_DRAW);
}

} // namespace Engine::Gl
