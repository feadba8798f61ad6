/*
 * Issues draws, clears, copies and presents to OpenGL ES, and remembers the state it has set so
 * that repeats cost no calls. SetTarget only records the targets; BindTarget binds them just
 * before a draw or clear. Draw and DrawFullScreen bind and then reach Submit, whereas Present
 * binds the window's framebuffer itself and submits without BindTarget. Code that binds a
 * framebuffer behind the cache calls ForgetFramebuffer. A queued frame is presented before its
 * texture is drawn into as the first target or copied over, or when another is queued.
 */
#include "engine/graphics/gl/Device.h"

#include "engine/graphics/gl/MeshObject.h"
#include "engine/graphics/gl/ProgramSet.h"
#include "engine/graphics/gl/TextureObject.h"

#include <GLES3/gl32.h>

#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr GLenum firstClipDistance = 0x3000;
constexpr GLenum srgbConversion = 0x8DB9;
constexpr int maxClipDistances = 8;

Device* current = nullptr;
unsigned generation = 0;

// A null string from GL counts as no match.
bool Mentions(GLenum query, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(query));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

GLenum ToGl(BlendFactor factor) {
    // Indexed by the enum's value, so the rows must stay in the order of BlendFactor.
    constexpr GLenum factors[] = {GL_ZERO,      GL_ONE,
                                  GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return factors[static_cast<int>(factor)];
}

GLenum ToGl(CompareFunction function) {
    // GL numbers its eight comparisons in a row: never, less, equal, less or equal, greater, not
    // equal, greater or equal, always. CompareFunction must keep that order.
    return GL_NEVER + static_cast<GLenum>(function);
}

void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void ApplyBlend(const BlendState& blend) {
    SetEnabled(GL_BLEND, blend != BlendState{});
    glBlendFuncSeparate(ToGl(blend.source), ToGl(blend.destination), ToGl(blend.sourceAlpha),
                        ToGl(blend.destinationAlpha));
}

void ApplyStencil(const StencilState& stencil) {
    SetEnabled(GL_STENCIL_TEST, stencil != StencilState{});
    glStencilFunc(ToGl(stencil.compare), stencil.reference, 0xFF);
    // The reference is written only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, stencil.writesReference ? GL_REPLACE : GL_KEEP);
}

// Compares whole names, unlike Mentions, which would also find a name that is merely the beginning
// of a longer one, such as GL_EXT_shader_framebuffer_fetch_non_coherent.
bool HasExtension(std::string_view name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (std::string_view rest = text ? text : ""; !rest.empty();) {
        // The last name has no space after it; find then returns npos, which the minimum turns
        // into the remaining length.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

Vec4 SizeAndInverse(const Texture& texture) {
    const Vec2 size = texture.Size();
    return {size, 1.0f / size};
}

} // namespace

// Calls GL at once, so a context must already be current on this thread.
Device::Device() {
    current = this;
    ++generation;

    isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe") ||
                 Mentions(GL_RENDERER, "SwiftShader");
    copiesRawBytes =
        Mentions(GL_RENDERER, "llvmpipe") && Mentions(GL_EXTENSIONS, "GL_EXT_sRGB_write_control");
    hasClipDistances = Mentions(GL_EXTENSIONS, "GL_EXT_clip_cull_distance");
    // Per-target colour masks, which ApplyState uses under this flag, are core only from OpenGL ES
    // 3.2.
    hasFramebufferFetch =
        HasExtension("GL_EXT_shader_framebuffer_fetch") && Mentions(GL_VERSION, "OpenGL ES 3.2");
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);

    glGenFramebuffers(1, &twoTargetFramebuffer);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    // Clockwise triangles face front here, the reverse of GL's default; ApplyWinding relies on
    // this.
    glFrontFace(GL_CW);
    // Rows are tightly packed. At GL's default of 4, a row of three one-byte texels would be taken
    // to fill four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    MeshObject::SetMissingStreamValues();
    Program::ForgetCurrent();
    // SetView skips matrices equal to the current ones, so the shader values need a first setting
    // here.
    SetMatrices(Mat4(1), Mat4(1));
}

Device::~Device() {
    glDeleteFramebuffers(1, &twoTargetFramebuffer);
    current = nullptr;
}

Device* Device::Current() {
    return current;
}

// Tells devices apart: 1 for the first, 0 while there is none, 2 for the next.
unsigned Device::Generation() {
    return current ? generation : 0;
}

void Device::SetView(const View& value) {
    SetTarget(value.target, value.secondTarget, value.furtherTargets);
    SetScissor(value.scissor);
    if (value.view != view.view || value.projection != view.projection)
        SetMatrices(value.view, value.projection);
}

void Device::SetTarget(Ref<Texture> target, Ref<Texture> secondTarget,
                       std::array<Ref<Texture>, 2> furtherTargets) {
    if (target == view.target && secondTarget == view.secondTarget && furtherTargets == view.furtherTargets)
        return;
    // Checked before anything is stored, so a throw leaves the view as it was.
    if (!secondTarget && (furtherTargets[0] || furtherTargets[1]))
        throw std::invalid_argument("a third target needs a second");

    view.target = std::move(target);
    view.secondTarget = std::move(secondTarget);
    view.furtherTargets = std::move(furtherTargets);
    isTargetBound = false;
}

void Device::SetMatrices(const Mat4& viewMatrix, const Mat4& projection) {
    static const PropertyId viewId = "_ViewMatrix";
    static const PropertyId projectionId = "_ProjectionMatrix";
    static const PropertyId viewProjectionId = "_ViewProjectionMatrix";
    static const PropertyId positionId = "_CameraPosition";

    view.view = viewMatrix;
    view.projection = projection;
    transformValues.SetMatrix(viewId, viewMatrix);
    transformValues.SetMatrix(projectionId, projection);
    transformValues.SetMatrix(viewProjectionId, projection * viewMatrix);
    // The last column of the inverse is the camera's place in the world: a view that shifts by (0,
    // 0, -5) belongs to a camera at (0, 0, 5).
    transformValues.SetVector(positionId, glm::inverse(viewMatrix)[3]);
}

void Device::BindTarget() {
    static const PropertyId targetSizeId = "_TargetSize";

    if (!view.target)
        throw std::logic_error("no render target is set");

    // The waiting frame is about to be overwritten, so it is shown first. This must precede the
    // binding below, because presenting binds the window's framebuffer.
    if (view.target == queued.source)
        PresentQueued();

    if (!isTargetBound) {
        TextureObject& first = view.target->Gpu();
        if (view.secondTarget) {
            std::array<TextureObject*, 3> others{&view.secondTarget->Gpu(), nullptr, nullptr};
            std::size_t count = 1;
            for (const Ref<Texture>& further : view.furtherTargets) {
                if (further)
                    others[count++] = &further->Gpu();
            }
            first.BindTogetherWith(std::span(others).first(count), twoTargetFramebuffer);
        } else
            glBindFramebuffer(GL_FRAMEBUFFER, first.Framebuffer());

        glViewport(0, 0, view.target->Width(), view.target->Height());
        transformValues.SetVector(targetSizeId, SizeAndInverse(*view.target));
        isTargetBound = true;
    }

    // Outside the check above, since every draw changes the contents, not just the first after a
    // bind.
    view.target->Gpu().MarkDrawnInto();
    if (view.secondTarget)
        view.secondTarget->Gpu().MarkDrawnInto();
    for (const Ref<Texture>& further : view.furtherTargets) {
        if (further)
            further->Gpu().MarkDrawnInto();
    }
    // Presents and copies turn the scissor off in GL, so the view's own is applied again before
    // each draw.
    ApplyScissor(view.scissor);
}

// No area means no limit, while an area of zero size lets nothing through. Negative sizes are
// raised to 0 because GL rejects them.
void Device::ApplyScissor(const std::optional<PixelRect>& area) {
    if (area == scissor)
        return;

    scissor = area;
    SetEnabled(GL_SCISSOR_TEST, area.has_value());
    if (area)
        glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

void Device::ApplyState(const RenderState& next) {
    // Until the first call state holds nothing, so that call sets everything.
    if (next == state)
        return;

    ApplyBlend(next.blend);
    ApplyStencil(next.stencil);

    SetEnabled(GL_CULL_FACE, next.cull != CullMode::Off);
    glCullFace(next.cull == CullMode::Front ? GL_FRONT : GL_BACK);

    // GL writes no depth while the depth test is off, so a state that always passes but writes
    // depth still needs it on.
    SetEnabled(GL_DEPTH_TEST, next.depthTest != CompareFunction::Always || next.writesDepth);
    glDepthFunc(ToGl(next.depthTest));
    glDepthMask(next.writesDepth);
    glColorMask(next.writesColor, next.writesColor, next.writesColor, next.writesColor);
    // Narrows the mask just set for all targets: writtenTargets of binary 0101 leaves only targets
    // 0 and 2 writable.
    if (hasFramebufferFetch && next.writesColor) {
        for (GLuint target = 0; target < 4; ++target) {
            const bool writes = (next.writtenTargets & (1 << target)) != 0;
            glColorMaski(target, writes, writes, writes, writes);
        }
    }

    if (hasClipDistances && (!state || state->clipDistances != next.clipDistances)) {
        // Turns on the first planes and turns off the rest: a count of 2 enables 0 and 1 and
        // disables 2 to 7.
        for (int i = 0; i < maxClipDistances; ++i)
            SetEnabled(firstClipDistance + i, i < next.clipDistances);
    }
    state = next;
}

void Device::ApplyWinding(bool isMirrored) {
    if (isMirrored == isWindingMirrored)
        return;

    isWindingMirrored = isMirrored;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

// Stays within the view's scissor, which glClear obeys, and clears stencil together with depth.
void Device::Clear(bool clearsDepth, bool clearsColor, const Vec4& color) {
    BindTarget();

    // Clearing obeys the write masks.
    ApplyState({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((clearsDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0) |
            (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawCall& call) {
    BindTarget();
    Submit(call);
}

// Leaves the framebuffer alone, so that Present can draw to the window through it. An empty
// submesh or a material without a shader draws nothing; a pass out of range throws.
void Device::Submit(const DrawCall& call) {
    static const PropertyId modelId = "_ModelMatrix";

    const SubMesh range = call.mesh.SubMeshAt(call.subMesh);
    const Shader* shader = call.material.GetShader().get();
    if (range.indexCount == 0 || !shader)
        return;
    if (call.pass < 0 || call.pass >= shader->PassCount())
        throw std::out_of_range(fmt::format("shader {} has no pass {}", shader->Name(), call.pass));
    if (!call.mesh.Gpu().Bind(call.mesh))
        return;

    transformValues.SetMatrix(modelId, call.model);
    const PropertyBlock* blocks[] = {call.overrides[0], call.overrides[1], call.overrides[2],
                                     &call.material,    &transformValues,  &Graphics::Globals()};
    const UniformSource uniforms{blocks,
                                 shader->Source(),
                                 {view.target.get(), view.secondTarget.get(), view.furtherTargets[0].get(),
                                  view.furtherTargets[1].get()}};
    shader->Programs().Select(call.pass, call.material, call.keywords, uniforms).Use(uniforms);

    ApplyState(call.state ? *call.state : shader->Source().passes[call.pass].state);
    // A negative determinant means the model mirrors, as a scale of (-1, 1, 1) does, which
    // reverses the winding of its triangles.
    ApplyWinding(glm::determinant(glm::mat3(call.model)) < 0);

    // Without ranges the whole submesh is one run. Several runs share the program and state set
    // above.
    const std::span<const SubMesh> ranges = call.ranges.empty() ? std::span(&range, 1) : call.ranges;
    for (const SubMesh& run : ranges) {
        // GL wants a byte offset into the index buffer, passed as a pointer: index 30 lies at byte
        // 120.
        const std::uintptr_t offset = run.firstIndex * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));

        ++statistics.drawCalls;
        const int triangles = static_cast<int>(run.indexCount / 3);
        statistics.triangles += triangles;
        KeepRasterizerBusy(triangles);
    }
}

// A software rasteriser does the vertices on this thread, and its other threads fill no pixel until a flush.
void Device::KeepRasterizerBusy(int triangles) {
    constexpr int trianglesInFlush = 20'000;
    if (!isSoftware)
        return;

    // Three draws of 8,000 triangles reach 24,000, which flushes and restarts the count at 0.
    unflushedTriangles += triangles;
    if (unflushedTriangles >= trianglesInFlush)
        Flush();
}

void Device::DrawFullScreen(const Ref<Texture>& source, const Material& material, int pass) {
    BindTarget();
    SubmitFullScreen(source, material, pass);
    // Widened before multiplying, so a large target can't overflow an int.
    if (view.target)
        statistics.passPixels += static_cast<long long>(view.target->Width()) * view.target->Height();
}

void Device::DrawFullScreenBytes(const Ref<Texture>& source, const Material& material, int pass) {
    if (copiesRawBytes)
        glDisable(srgbConversion);
    DrawFullScreen(source, material, pass);
    if (copiesRawBytes)
        glEnable(srgbConversion);
}

void Device::Present(const Ref<Texture>& source, const Material& material, int pass) {
    if (copiesRawBytes && source->Format() == TextureFormat::SrgbRgba8)
        return Blit(source->Gpu().Framebuffer(), 0, PixelRect::Covering(*source), GL_COLOR_BUFFER_BIT);

    // SetTarget below empties the view's target, and the scope brings the caller's view back
    // afterwards.
    const ViewScope scope(*this);
    SetTarget({});
    ApplyScissor({});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, source->Width(), source->Height());
    // GL now has the window bound, so the next BindTarget must not rely on an earlier binding.
    ForgetFramebuffer();
    SubmitFullScreen(source, material, pass);
}

// At most one frame waits, so an earlier one is shown now. The source is shared, but the material
// is held by address and must live until the frame is presented.
void Device::QueuePresent(Ref<Texture> source, const Material& material, int pass,
                          std::function<void()> shown) {
    PresentQueued();
    queued = {std::move(source), &material, pass, std::move(shown)};
}

void Device::PresentQueued() {
    if (!queued.source)
        return;

    // The queue is emptied first, so that shown may queue or draw without finding this frame still
    // waiting.
    const QueuedPresent frame = std::exchange(queued, {});
    Present(frame.source, *frame.material, frame.pass);
    if (frame.shown)
        frame.shown();
}

void Device::SubmitFullScreen(const Ref<Texture>& source, const Material& material, int pass) {
    static const PropertyId sourceId = "_MainTex";
    static const PropertyId texelSizeId = "_MainTexelSize";

    const Shader* shader = material.GetShader().get();
    RenderState flat;
    // Keeps the pass's other state, such as blending. A pass out of range is not looked up here;
    // Submit reports it.
    if (shader && pass >= 0 && pass < shader->PassCount())
        flat = shader->Source().passes[pass].state;
    flat.depthTest = CompareFunction::Always;
    flat.writesDepth = false;

    if (source) {
        const Vec4 size = SizeAndInverse(*source);
        blitValues.SetTexture(sourceId, source);
        // Swaps the halves: a source of 200 by 100 gives (0.005, 0.01, 200, 100).
        blitValues.SetVector(texelSizeId, {size.z, size.w, size.x, size.y});
    }

    const ViewScope scope(*this);
    SetMatrices(Mat4(1), Mat4(1));
    Submit({.mesh = *Mesh::FullScreen(),
            .material = material,
            .pass = pass,
            .overrides = {&blitValues},
            .state = &flat});
    // Otherwise a later pass without a source would still see this texture.
    blitValues.Clear();
}

void Device::CopyColor(const Texture& source, const Texture& destination, const PixelRect& area) {
    Copy(source, destination, area, GL_COLOR_BUFFER_BIT);
}

void Device::CopyDepth(const Texture& source, const Texture& destination, const PixelRect& area) {
    Copy(source, destination, area, GL_DEPTH_BUFFER_BIT);
}

void Device::Copy(const Texture& source, const Texture& destination, const PixelRect& area,
                  unsigned buffers) {
    // The copy would overwrite a frame that has yet to be shown.
    if (&destination == queued.source.get())
        PresentQueued();
    const GLuint from = source.Gpu().Framebuffer();
    Blit(from, destination.Gpu().Framebuffer(), area, buffers);
    statistics.passPixels += static_cast<long long>(area.width) * area.height;
    destination.Gpu().MarkDrawnInto();
}

void Device::Blit(unsigned from, unsigned to, const PixelRect& area, unsigned buffers) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    ForgetFramebuffer();
    // Blits obey the scissor, which would cut the copied area down.
    ApplyScissor({});

    // Decoding sRGB only to encode it again is most of what a copy costs a software rasteriser.
    if (copiesRawBytes)
        glDisable(srgbConversion);

    // GL takes corners, not sizes: x = 10 and width 20 end at 30. Both rectangles are equal, so
    // nothing is scaled, and depth may only be copied with GL_NEAREST.
    const int right = area.x + area.width;
    const int top = area.y + area.height;
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, buffers, GL_NEAREST);

    if (copiesRawBytes)
        glEnable(srgbConversion);
}

void Device::Flush() {
    unflushedTriangles = 0;
    glFlush();
}

// Waits until GL has completed all earlier commands, where Flush only sends them on their way.
void Device::Finish() {
    glFinish();
}

} // namespace Engine::Gl
