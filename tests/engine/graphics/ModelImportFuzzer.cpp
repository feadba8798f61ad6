#include "engine/graphics/models/ModelImport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;

    const ModelImport whole = ImportModel({data, size});
    const ModelImport card = ImportModel({data, size}, ImportDepth::Card);
    // A refusal always says why, a model always has its skeleton, and a model that loads has a card.
    for (const ModelImport* imported : {&whole, &card})
        if (*imported ? imported->model->humanBones.size() < RequiredHumanBones().size()
                      : imported->error.empty())
            std::abort();
    if (whole && !card)
        std::abort();
    return 0;
}
