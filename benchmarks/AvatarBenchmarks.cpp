/*
 * Builds a large VRM file in memory and measures two things with it: the time of a full import
 * against a bare tinygltf parse, and the heap growth left by repeatedly wearing and removing the
 * model. The import works on the bytes directly, while the switch writes them to the avatars
 * folder and passes the file's name through the metadata.
 */
#include "Harness.h"
#include "engine/base/Folders.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/models/ModelImport.h"
#include "framework/platform/vroid/VRoidModules.h"
#include "framework/services/ServiceMonitor.h"
#include "game/actors/avatars/CharacterAvatars.h"
#include "game/saving/files/MetadataBlackboard.h"
#include "support/FigurineVrm.h"

#include <malloc.h>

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
    // A copy, because appending to the array while iterating over it would invalidate the
    // iterators. With the original, the 79 rounds make 80 sets of parts.
    const nlohmann::json original = parts;
    for (int copy = 1; copy < 80; ++copy)
        for (const nlohmann::json& part : original)
            parts.push_back(part);

    Bitmap face(1024, 1024);
    // The casts keep the low eight bits, so the channels wrap into a busy pattern: at x = 100, y =
    // 50 red is 750 mod 256 = 238.
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            face.At(x, y) = Color32{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                                    static_cast<std::uint8_t>((x * y) >> 6), 255};
    const std::vector<std::uint8_t> png = face.EncodePng();
    // Pads the binary so that the picture starts at a multiple of four: 10 bytes become 12. The
    // view must be added before the bytes are, since its offset is the size at that moment.
    while (vrm.binary.size() % 4 != 0)
        vrm.binary.push_back(0);
    vrm.document["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", vrm.binary.size()}, {"byteLength", png.size()}});
    vrm.binary.insert(vrm.binary.end(), png.begin(), png.end());
    // Points the first image at the view just appended; the old picture's bytes stay in the
    // buffer.
    vrm.document["images"][0]["bufferView"] = vrm.document["bufferViews"].size() - 1;
    return vrm.Write();
}

// The image callback for tinygltf, which has no decoder of its own here. It decodes the PNG in
// full, so the baseline bears that cost too, but hands over only the size and drops the pixels.
// Returning false makes the parse fail.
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
    // The parser and model are new in each run, so building and freeing them counts as well.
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
    // An extra import outside the timing, only to count the first mesh's vertices.
    state.counters["vertices"] =
        static_cast<double>(ImportModel(file).model->meshes[0].data.positions.size());
    Bench::ReportRatio(state, import, parse);
    Bench::Time(state, import);
}

/// Putting the player's own model on and taking it off again, 50 times: the memory in use afterwards, against
/// before, once a first switch has filled what is kept for the whole run.
void Switch(benchmark::State& state) {
    const Bench::Stage stage;
    auto& monitor = Services::ServiceMonitor::CreatePersistent();
    Services::IServiceBuilder builder;
    Tolvex::Platform::VRoidServiceModule().BuildServices(builder, monitor);
    const Path folder = Folders::PersistentData() / "Avatars";
    // Both calls give true on an error, so the file is written only if the folder could be made.
    if (Files().CreateFolders(folder) || Files().WriteAll(folder / "clay.vrm", LargeFigurine()))
        state.SkipWithError("The model could not be written.");

    GameObject& player = GameObject::Create("Player");
    player.AddComponent<Animator>();
    auto& animator = player.AddComponent<Actors::AvatarAnimator>();
    auto& vroid = player.AddComponent<Actors::VRoidAvatar>([&](Actors::VRoidAvatar& avatar) {
        avatar.avatar = std::make_shared<Actors::AvatarSelection>();
        avatar.animator = &animator;
        avatar.vrmParent = &player.GetTransform();
    });
    auto metadata = std::make_shared<Saving::MetadataBlackboard>();
    // Must match the file name written above.
    metadata->SetString(0, "clay.vrm");

    const auto wearAndTakeOff = [&] {
        // Loading goes on across frames, so the stage is stepped until it is done; only then may
        // it be committed. The steps after the commit and after the reset let frames run with the
        // model on and with it off.
        const auto load = vroid.MakeActive(metadata);
        while (load->KeepWaiting())
            Bench::Stage::Step();
        load->Commit();
        Bench::Stage::Step(2);
        vroid.Deactivate();
        animator.ResetAvatar();
        Bench::Stage::Step(2);
    };
    wearAndTakeOff();
    // Read after the warm-up switch, so that caches filled once do not count as growth.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 50; ++i)
        wearAndTakeOff();
    const std::size_t after = mallinfo2().uordblks;
    // Cast before subtracting, as the unsigned difference would wrap if memory shrank: from
    // 3,072,000 to 2,048,000 bytes gives -1000 KiB.
    state.counters["growthKiB"] = (static_cast<double>(after) - static_cast<double>(before)) / 1024;
    state.counters["inUseMiB"] = static_cast<double>(after) / (1 << 20);
    Bench::Time(state, wearAndTakeOff);
}

MAROVANE_BENCHMARK("Avatars/Import", Import);
MAROVANE_BENCHMARK("Avatars/Switch", Switch);

} // namespace
} // namespace Marovane
