/*
 * Keeps one GL texture in step with texels held in main memory. SetRows just records rows and a
 * stale range; Bind, Framebuffer and BindTogetherWith go through Realize, which makes new GL names
 * when the device's generation has changed and then uploads what is stale. Without a source,
 * texels holds every row from row 0; with one, it holds the stale rows alone and TakeFromSource
 * refills it when the rest is needed. Texels, firstStaleRow and endOfStaleRows therefore describe
 * each other and have to change together.
 */
#include "engine/graphics/gl/TextureObject.h"

#include "engine/base/Log.h"
#include "engine/graphics/gl/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Engine::Gl {
namespace {

// The internal format is how the device stores a texel; layout, type and texelSize describe it in
// main memory. Row sizes and upload offsets are reckoned from texelSize, so it must change along
// with layout and type.
struct FormatInfo {
    GLenum internalFormat;
    GLenum layout;
    GLenum type;
    GLenum attachment;
    std::size_t texelSize;
};

// The enumerator's value is the index into the table, so the rows must stand in the order of
// TextureFormat, and a new format needs its row at the matching place.
const FormatInfo& InfoOf(TextureFormat format) {
    static constexpr FormatInfo formats[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0, 4},
        {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0, 4},
        {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_COLOR_ATTACHMENT0, 8},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0, 1},
        {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_DEPTH_STENCIL_ATTACHMENT, 4},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT, 2},
    };
    return formats[static_cast<int>(format)];
}

// The bit width of the longer side is the length of a full mip chain: 256 and 300 both give 9
// levels. A mipCount above that is cut down to it, as storage with more levels is refused by GL,
// and one below 1 becomes 1.
int LevelsOf(const TextureDescription& description) {
    const auto longSide = static_cast<unsigned>(std::max(description.width, description.height));
    return std::clamp(description.mipCount, 1, static_cast<int>(std::bit_width(longSide)));
}

} // namespace

TextureObject::TextureObject(const TextureDescription& description, int layers)
    : description(description), layers(layers), levels(LevelsOf(description)) {}

TextureObject::~TextureObject() {
    DeleteNames();
}

// Names are deleted only in the generation that made them. After a lost context the same numbers
// may belong to other objects, so old names are left alone here and overwritten by Realize.
void TextureObject::DeleteNames() {
    if (!IsOnDevice())
        return;

    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &multisampleBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteFramebuffers(1, &framebuffer);
    // Deleting the bound framebuffer puts GL back to framebuffer 0, so what the device remembers
    // of the binding may no longer hold.
    Device::Current()->ForgetFramebuffer();
    // IsOnDevice reads a generation of zero as having no names.
    generation = 0;
    texture = multisampleBuffer = depthBuffer = framebuffer = 0;
}

void TextureObject::MarkDrawnInto() {
    lastUse = Time::UnscaledNow();
    // Only level 0 is drawn into; the smaller levels still show the old picture until Bind makes
    // them again.
    areMipsStale = levels > 1;
    // Drawing follows the upload of any rows still waiting, so a source holds nothing more.
    if (source) {
        source = nullptr;
        // A job that is still running holds its own share of this buffer, so letting go of it here
        // does not pull it from under the worker.
        prepared = nullptr;
        texels = std::vector<std::uint8_t>();
    }
}

// Without a source the device may hold the only copy of what was drawn, so such a texture keeps
// its names.
void TextureObject::LetGo() {
    if (!source || !IsOnDevice())
        return;

    DeleteNames();
    // The source makes the whole of it again, rows that were waiting for the device included.
    texels = std::vector<std::uint8_t>();
    firstStaleRow = endOfStaleRows = 0;
}

std::size_t TextureObject::RowSize() const {
    return InfoOf(description.format).texelSize * description.width;
}

// Layers are stacked: 4 layers of height 128 make 512 rows. A plain texture has 0 layers and
// counts as one.
int TextureObject::RowCount() const {
    return description.height * std::max(layers, 1);
}

unsigned TextureObject::Kind() const {
    return IsArray() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

void TextureObject::SetRows(int firstRow, std::span<const std::uint8_t> rows) {
    const int endRow = firstRow + static_cast<int>(rows.size() / RowSize());
    // The check comes before any change, so a refused call leaves the texels and the stale range
    // as they were.
    if (firstRow < 0 || endRow > RowCount() || rows.size() % RowSize() != 0)
        throw std::out_of_range("the texels are not whole rows of the texture");

    if (source) {
        StageRows(firstRow, endRow, rows);
        return;
    }

    // On the first call this makes room for the whole texture, with zeros in the rows that were
    // not given.
    texels.resize(RowSize() * RowCount());
    std::ranges::copy(rows, texels.data() + RowSize() * firstRow);

    // An empty range must not be merged with: it stands at 0, so giving rows 40 to 50 would mark 0
    // to 50 as stale. Two real ranges become one that also spans the gap between them, which
    // texels can fill since it holds every row here.
    const bool wasStale = firstStaleRow < endOfStaleRows;
    firstStaleRow = wasStale ? std::min(firstStaleRow, firstRow) : firstRow;
    endOfStaleRows = wasStale ? std::max(endOfStaleRows, endRow) : endRow;
}

// Keeps a single unbroken run whose first row is firstStaleRow, because Upload sends one block.
void TextureObject::StageRows(int firstRow, int endRow, std::span<const std::uint8_t> rows) {
    if (firstStaleRow == endOfStaleRows) {
        texels.assign(rows.begin(), rows.end());
        firstStaleRow = firstRow;
        endOfStaleRows = endRow;
        return;
    }

    // The rows between two runs are not at hand, but the source holds them, and these as well.
    if (firstRow > endOfStaleRows || endRow < firstStaleRow) {
        TakeFromSource();
        return;
    }

    const int first = std::min(firstStaleRow, firstRow);
    const int end = std::max(endOfStaleRows, endRow);
    std::vector<std::uint8_t> merged(RowSize() * (end - first));
    std::ranges::copy(texels, merged.data() + RowSize() * (firstStaleRow - first));
    // The new rows are copied last, so they win where the runs overlap. With 10 to 20 staged and
    // 15 to 30 given, merged has 20 rows, the old ones from its row 0 and the new ones from its
    // row 5.
    std::ranges::copy(rows, merged.data() + RowSize() * (firstRow - first));
    texels = std::move(merged);
    firstStaleRow = first;
    endOfStaleRows = end;
}

void TextureObject::SetSource(Texture::Source newSource) {
    // Without a source, texels must hold every row, so the old source is asked for them one last
    // time before it goes.
    if (!newSource && source && !IsWhollyStale())
        TakeFromSource();
    if (newSource && !source) {
        // Only what still waits for the device is kept, as staged rows.
        if (firstStaleRow < endOfStaleRows && !texels.empty())
            texels = std::vector<std::uint8_t>(texels.begin() + RowSize() * firstStaleRow,
                                               texels.begin() + RowSize() * endOfStaleRows);
        else
            texels = std::vector<std::uint8_t>();
    }
    source = std::move(newSource);
    prepared = nullptr;
}

void TextureObject::Prepare() {
    if (!source || IsOnDevice() || prepared)
        return;

    prepared = std::make_shared<std::vector<std::uint8_t>>();
    // The job captures copies of the buffer's pointer and of the source and does not touch this
    // object, which may change or be destroyed meanwhile. If the source throws, the buffer stays
    // empty.
    preparing = Jobs::Schedule([made = prepared, make = source] { Log::Guard([&] { *made = make(); }); });
}

// Needs a source or a prepared buffer. It waits for a job that Prepare started, or else calls the
// source on this thread, and leaves every row stale.
void TextureObject::TakeFromSource() {
    std::vector<std::uint8_t> made;
    if (prepared) {
        preparing.Complete();
        made = std::move(*std::exchange(prepared, nullptr));
    } else {
        made = source();
    }
    const std::size_t size = RowSize() * RowCount();
    if (!made.empty() && made.size() != size) {
        Log::Error("A texture of {} x {} was made again with {} bytes, where it needs {}; it is left clear",
                   description.width, description.height, made.size(), size);
        made.clear();
    }
    // An empty result becomes a texture of zeros. The size has to be exact, since the upload reads
    // as many bytes as the description asks for.
    made.resize(size);
    texels = std::move(made);
    firstStaleRow = 0;
    endOfStaleRows = RowCount();
}

void TextureObject::Realize() {
    if (generation != Device::Generation()) {
        generation = Device::Generation();
        // These names belonged to the former context, so they are dropped without being deleted.
        texture = multisampleBuffer = depthBuffer = framebuffer = 0;

        if (description.samples > 1)
            multisampleBuffer = CreateRenderbuffer(InfoOf(description.format).internalFormat);
        else
            CreateTexture();
        if (description.depthBits > 0)
            depthBuffer = CreateRenderbuffer(GL_DEPTH24_STENCIL8);
    }

    // A multisampled target has no texture, so nothing is uploaded to it. CreateTexture has
    // already uploaded and emptied the range, which leaves this for rows that were set later.
    if (texture != 0 && firstStaleRow < endOfStaleRows)
        Upload();
}

void TextureObject::CreateTexture() {
    const GLenum kind = Kind();
    const GLenum format = InfoOf(description.format).internalFormat;
    glGenTextures(1, &texture);
    glBindTexture(kind, texture);
    if (IsArray())
        glTexStorage3D(kind, levels, format, description.width, description.height, layers);
    else
        glTexStorage2D(kind, levels, format, description.width, description.height);

    // GLES does not filter depth values linearly without a comparison, so Depth is read with
    // nearest; ShadowMap compares and may be linear.
    const bool isLinear =
        description.filter == TextureFilter::Linear && description.format != TextureFormat::Depth;
    const GLint filter = isLinear ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = isLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = description.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipFilter : filter);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
    if (description.format == TextureFormat::ShadowMap)
        glTexParameteri(kind, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    // New storage may hold anything: a texture with a source has it make what was sent before, and one
    // without texels is given zeros.
    if (source) {
        if (!IsWhollyStale())
            TakeFromSource();
        Upload();
        return;
    }

    // Zeros made just for clearing are freed after the upload, while texels that were given stay
    // for the next context.
    const bool hasTexels = !texels.empty();
    texels.resize(RowSize() * RowCount());
    firstStaleRow = 0;
    endOfStaleRows = RowCount();
    Upload();
    if (!hasTexels)
        texels = std::vector<std::uint8_t>();
}

void TextureObject::Upload() {
    // An array goes up whole.
    if (source && IsArray() && !IsWhollyStale())
        TakeFromSource();

    const FormatInfo& info = InfoOf(description.format);
    // This is the row that texels starts with. For stale rows 8 to 12 the upload skips 8 rows
    // without a source and none with one.
    const int firstKeptRow = source ? firstStaleRow : 0;
    glBindTexture(Kind(), texture);
    if (IsArray()) {
        glTexSubImage3D(Kind(), 0, 0, 0, 0, description.width, description.height, layers, info.layout,
                        info.type, texels.data());
    } else {
        glTexSubImage2D(Kind(), 0, 0, firstStaleRow, description.width, endOfStaleRows - firstStaleRow,
                        info.layout, info.type, texels.data() + RowSize() * (firstStaleRow - firstKeptRow));
    }

    firstStaleRow = endOfStaleRows = 0;
    if (source)
        texels = std::vector<std::uint8_t>();
    areMipsStale = levels > 1;
}

unsigned TextureObject::CreateRenderbuffer(unsigned internalFormat) const {
    // The colour and the depth buffer both get their count here, so they agree, as a complete
    // framebuffer requires. Asking for 8 where the device offers 4 gives 4, and 0 makes a plain
    // buffer.
    const int samples =
        description.samples > 1 ? std::min(description.samples, Device::Current()->MaxSamples()) : 0;

    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, internalFormat, description.width,
                                     description.height);
    return buffer;
}

void TextureObject::Bind() {
    lastUse = Time::UnscaledNow();
    Realize();
    glBindTexture(Kind(), texture);
    // Mips are made at the bind and not at each change, so three uploads between two binds cost
    // one generation. It has to follow Realize, which may upload.
    if (areMipsStale) {
        glGenerateMipmap(Kind());
        areMipsStale = false;
    }
}

// The framebuffer is made once per generation. A call that makes it leaves it bound, and a later
// call just returns the name.
unsigned TextureObject::Framebuffer() {
    lastUse = Time::UnscaledNow();
    Realize();
    if (framebuffer != 0)
        return framebuffer;

    const GLenum attachment = InfoOf(description.format).attachment;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Device::Current()->ForgetFramebuffer();

    if (multisampleBuffer != 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, multisampleBuffer);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    if (depthBuffer != 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw into a texture of this size and format");
    return framebuffer;
}

void TextureObject::BindTogetherWith(std::span<TextureObject* const> others, unsigned shared) {
    constexpr GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
                                      GL_COLOR_ATTACHMENT3};
    if (others.size() >= std::size(attachments))
        throw std::invalid_argument("a pass draws into four targets at most");

    Realize();
    glBindFramebuffer(GL_FRAMEBUFFER, shared);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachments[0], GL_TEXTURE_2D, texture, 0);
    for (std::size_t i = 1; i < std::size(attachments); ++i) {
        // Attachments without a target are given texture 0, because `shared` may still hold those
        // of its last use. With two others, slots 1 and 2 take them and slot 3 is cleared.
        TextureObject* other = i <= others.size() ? others[i - 1] : nullptr;
        if (other)
            other->Realize();
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachments[i], GL_TEXTURE_2D, other ? other->texture : 0, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    glDrawBuffers(static_cast<GLsizei>(others.size() + 1), attachments);
}

} // namespace Engine::Gl
