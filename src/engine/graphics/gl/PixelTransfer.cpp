/*
 * Copies texture pixels back to the CPU, or from one texture to another. A PixelTransfer queues
 * the read into a pixel buffer when it is constructed and puts a fence behind it; IsReady polls
 * that fence, and Read maps the buffer into a Bitmap. CopyBytes goes through client memory instead
 * and so waits for the source at once. Both routes bind the read framebuffer themselves, so the
 * device is told to forget its own.
 */
#include "engine/graphics/gl/PixelTransfer.h"

#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/TextureObject.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Engine::Gl {
namespace {

GLsizeiptr ByteCount(Vec2i size) {
    return GLsizeiptr{size.x} * size.y * static_cast<GLsizeiptr>(sizeof(Color32));
}

void BindForReading(const Texture& source) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Gpu().Framebuffer());
    Device::Current()->ForgetFramebuffer();
}

} // namespace

PixelTransfer::PixelTransfer(const Texture& source) : size(source.Size()) {
    BindForReading(source);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, ByteCount(size), nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the last argument is an offset into it, so null means its start
    // and the call need not wait for the pixels.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Left bound, it would turn the client pointer that CopyBytes passes to glReadPixels into an
    // offset.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

PixelTransfer::~PixelTransfer() {
    glDeleteSync(static_cast<GLsync>(fence));
    glDeleteBuffers(1, &buffer);
}

bool PixelTransfer::IsReady() const {
    // A timeout of zero makes this a poll. The flush bit sends the fence to the GPU, without which
    // repeated polling might never see it signalled.
    return glClientWaitSync(static_cast<GLsync>(fence), GL_SYNC_FLUSH_COMMANDS_BIT, 0) != GL_TIMEOUT_EXPIRED;
}

Bitmap PixelTransfer::Read() const {
    Bitmap pixels;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    if (const void* bytes = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, ByteCount(size), GL_MAP_READ_BIT)) {
        pixels = Bitmap(size.x, size.y);
        std::memcpy(pixels.Bytes().data(), bytes, pixels.Bytes().size());
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return pixels;
}

void PixelTransfer::CopyBytes(const Texture& source, const Texture& destination, int x, int y, Vec2i size) {
    Bitmap pixels(size.x, size.y);
    BindForReading(source);
    glReadPixels(x, y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());

    destination.Gpu().Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    destination.Gpu().MarkDrawnInto();
}

} // namespace Engine::Gl
