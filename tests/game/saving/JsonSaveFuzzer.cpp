/*
 * Feeds the fuzzer's bytes to the shared save form check as JSON.
 */
#include "SaveFormFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Marovane::Saving;

    FuzzSaveForm(SerializationMode::Json, {data, size});
    return 0;
}
