// Stands in for libFuzzer outside the sanitize preset: feeds each named file to the fuzz target once.

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (const char* path : std::span(argv, argc).subspan(1)) {
        const auto bytes = Engine::DiskFiles().ReadAll(path);
        if (!bytes) {
            Engine::Log::Error("Cannot read {}: {}", path, bytes.Error().message());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
    return 0;
}
