#include "engine/graphics/models/ModelImport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::ModelImport imported = Engine::ImportModel({data, size});
    // A refusal always says why, and a model always has its skeleton.
    if (imported ? imported.model->humanBones.size() < Engine::RequiredHumanBones().size()
                 : imported.error.empty())
        std::abort();
    return 0;
}
