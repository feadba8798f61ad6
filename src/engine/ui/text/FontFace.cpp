/*
 * Finds installed font files by name, shapes text with HarfBuzz and draws glyphs with FreeType.
 * Find keeps one face for each name, and Open gives it the handles of both libraries. Shape
 * appends glyphs and passes them to SpaceFigures. HarfBuzz keeps its default scale, which is the
 * font's own units, so ToEms serves the numbers of both libraries.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include <hb.h>

#include <array>
#include <filesystem>
#include <map>
#include <span>

#include FT_FREETYPE_H

namespace Engine {

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Also closes the face that was opened from this library. The calls above accept null, so
        // handles that were only partly opened can be destroyed too.
        FT_Done_FreeType(library);
    }
};

namespace {

std::vector<std::filesystem::path> FontFolders() {
    // The order decides between files of the same name: the system's come before the user's.
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"))
        folders.push_back(std::filesystem::path(dataHome) / "fonts");
    if (const char* home = std::getenv("HOME"))
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    return folders;
}

bool IsFigure(char32_t character) {
    return character >= U'0' && character <= U'9';
}

std::string Locate(const std::string& fileName) {
    for (const auto& folder : FontFolders()) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator entry(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        // A folder that is missing or fails midway sets `error`, and the search goes on with the
        // next one.
        for (; !error && entry != end(entry); entry.increment(error)) {
            if (entry->path().filename() == fileName)
                return entry->path();
        }
    }
    // Open takes the empty path as a failure.
    return {};
}

} // namespace

const FontFace* FontFace::Find(const std::string& fileName) {
    static std::map<std::string, std::unique_ptr<FontFace>> faces;

    // The entry starts as null and stays so when opening fails. A missing file thus costs one
    // search of the folders, but is not found if it is installed later in the run.
    const auto [entry, isNew] = faces.try_emplace(fileName);
    if (isNew)
        entry->second = Open(Locate(fileName));
    return entry->second.get();
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& path) {
    auto handles = std::make_unique<Handles>();
    // Each step needs the one before it, and on failure the handles free whatever was opened.
    if (path.empty() || FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Face(handles->library, path.c_str(), 0, &handles->outlines) != 0)
        return nullptr;

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    handles->shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so these can be let
    // go.
    hb_face_destroy(face);
    hb_blob_destroy(file);

    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t character) const {
    // Index 0 is the font's sign for a missing glyph.
    return FT_Get_Char_Index(handles->outlines, character) != 0;
}

float FontFace::Ascent() const {
    return ToEms(handles->outlines->ascender);
}

float FontFace::Descent() const {
    // Fonts give the descender as a negative height.
    return -ToEms(handles->outlines->descender);
}

float FontFace::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(handles->outlines->units_per_EM);
}

void FontFace::Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs) const {
    static constexpr std::array<hb_feature_t, 2> noLigatures = {{
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};

    hb_buffer_t* buffer = handles->buffer;
    // The buffer is reused by each call on this face. Clearing also drops its direction and
    // script, which are therefore set again below.
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text, so that it sees what surrounds the range and numbers the
    // clusters from the start of the text, as `character` needs.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin), end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper, buffer, noLigatures.data(), noLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.face = this,
                          .index = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .offset = {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)},
                          .advance = ToEms(positions[i].x_advance)});
    }
    // The vector may hold the glyphs of earlier runs, which must not be spaced again.
    SpaceFigures(text, begin, end, std::span(glyphs).last(count));
}

void FontFace::SpaceFigures(std::u32string_view text, int begin, int end,
                            std::span<ShapedGlyph> glyphs) const {
    hb_font_t* font = handles->shaper;
    hb_codepoint_t zero = 0;
    hb_glyph_extents_t ink{};
    if (!hb_font_get_nominal_glyph(font, U'0', &zero) || !hb_font_get_glyph_extents(font, zero, &ink))
        return;
    // The 0 is treated as centred: an advance of 1100 and ink 900 wide leave 100 on each side.
    const long bearing = (hb_font_get_glyph_h_advance(font, zero) - ink.width) / 2;

    // The range is checked before the text is read, so the places just before and after it may be
    // asked for. A figure beyond the range does not count as a neighbour.
    const auto isFigureAt = [&](int index) { return index >= begin && index < end && IsFigure(text[index]); };
    for (ShapedGlyph& glyph : glyphs) {
        hb_codepoint_t nominal = 0;
        const int at = glyph.character;
        // Glyphs that shaping put in place of the plain figure keep their spacing.
        if (!isFigureAt(at) || !hb_font_get_nominal_glyph(font, text[at], &nominal) ||
            nominal != glyph.index || !hb_font_get_glyph_extents(font, glyph.index, &ink))
            continue;

        // With a bearing of 160 against 100, the ink moves left by 60, and the advance shrinks as
        // much so that the next glyph follows.
        if (isFigureAt(at - 1)) {
            const float excess = ToEms(ink.x_bearing - bearing);
            glyph.offset.x -= excess;
            glyph.advance -= excess;
        }
        // With an advance of 1100 and ink 900 wide, that figure has 40 free on its right, so 60 is
        // added, and 100 + 900 + 100 make up the final advance.
        if (isFigureAt(at + 1))
            glyph.advance -=
                ToEms(hb_font_get_glyph_h_advance(font, glyph.index) - ink.x_bearing - ink.width - bearing);
    }
}

GlyphCoverage FontFace::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    const FT_Face face = handles->outlines;
    // Hinting would bend the outline to the pixel grid of this one size. On failure the image is
    // empty.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage coverage;
    coverage.image.width = static_cast<int>(bitmap.width);
    coverage.image.height = static_cast<int>(bitmap.rows);
    // FreeType measures up to the top row: a top of 30 and a height of 40 put the bottom at -10,
    // below the baseline.
    coverage.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top - coverage.image.height};

    // FreeType's rows run from the top and may be padded, so they are copied one by one in
    // reverse.
    for (int row = coverage.image.height - 1; row >= 0; --row) {
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        coverage.image.pixels.insert(coverage.image.pixels.end(), first, first + bitmap.width);
    }
    return coverage;
}

} // namespace Engine
