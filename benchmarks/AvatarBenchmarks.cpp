#include "Harness.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/models/ModelImport.h"
#include "support/FigurineVrm.h"

// The parser alone, as the engine builds it.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>

namespace Marovane {
namespace {

/// The figurine grown to the size of a player's model: 80 copies of its parts, some 33,000 vertices, and a
/// 1024 by 1024 picture for its face.
std::vector<std::uint8_t> LargeFigurine() {
    FigurineVrm vrm = FigurineVrm::Make(1);
    nlohmann::json& parts = vrm.document["meshes"][0]["primitives"];
    const nlohmann::json original = parts;
    for (int copy = 1; copy < 80; ++copy)
        for (const nlohmann::json& part : original)
            parts.push_back(part);

    Bitmap face(1024, 1024);
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            face.At(x, y) = Color32{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                                    static_cast<std::uint8_t>((x * y) >> 6), 255};
    const std::vector<std::uint8_t> png = face.EncodePng();
    while (vrm.binary.size() % 4 != 0)
        vrm.binary.push_back(0);
    vrm.document["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", vrm.binary.size()}, {"byteLength", png.size()}});
    vrm.binary.insert(vrm.binary.end(), png.begin(), png.end());
    vrm.document["images"][0]["bufferView"] = vrm.document["bufferViews"].size() - 1;
    return vrm.Write();
}

bool DecodeForParser(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                     const unsigned char* bytes, int size, void*) {
    const std::optional<Bitmap> bitmap = Bitmap::DecodePng({bytes, static_cast<std::size_t>(size)});
    if (bitmap) {
        image->width = bitmap->Width();
        image->height = bitmap->Height();
    }
    return bitmap.has_value();
}

void Import(benchmark::State& state) {
    const std::vector<std::uint8_t> file = LargeFigurine();
    const auto import = [&] {
        const ModelImport imported = ImportModel(file);
        if (!imported)
            state.SkipWithError(imported.error.c_str());
        benchmark::DoNotOptimize(imported.model.get());
    };
    const auto parse = [&] {
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(DecodeForParser, nullptr);
        tinygltf::Model model;
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&model, &error, &warning, file.data(),
                                         static_cast<unsigned>(file.size())))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(model.meshes.data());
    };
    state.counters["vertices"] =
        static_cast<double>(ImportModel(file).model->meshes[0].data.positions.size());
    Bench::ReportRatio(state, import, parse);
    Bench::Time(state, import);
}

MAROVANE_BENCHMARK("Avatars/Import", Import);

} // namespace
} // namespace Marovane
