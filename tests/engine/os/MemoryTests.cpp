#include "engine/os/Memory.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

using Memory = EngineTest;

constexpr std::size_t megabyte = 1024 * 1024;

/// Blocks small enough for the heap to hand out from its own pages, each page written so that it is resident.
std::vector<char*> WrittenBlocks(std::size_t count, std::size_t size) {
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* block = static_cast<char*>(std::malloc(size));
        volatile char* page = block;
        for (std::size_t offset = 0; offset < size; offset += 4096)
            page[offset] = 1;
        blocks.push_back(block);
    }
    return blocks;
}

TEST_F(Memory, PagesFreedAmongThoseInUseGoBackToTheSystem) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer) ||              \
    defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizers' allocator keeps its own pages, and only glibc's can be asked for them";
#endif
    constexpr std::size_t blockSize = 64 * 1024;
    constexpr std::size_t keptEvery = 16;

    // One block in sixteen stays in use, so the freed ones lie between blocks in use, where freeing alone does
    // not return them, as a career's textures lie among what the title still holds.
    std::vector<char*> blocks = WrittenBlocks(256 * megabyte / blockSize, blockSize);
    std::vector<char*> kept;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i % keptEvery == 0)
            kept.push_back(blocks[i]);
        else
            std::free(blocks[i]);
    }
    const std::size_t freed = (blocks.size() - kept.size()) * blockSize;

    const std::size_t before = Engine::Memory::Resident();
    Engine::Memory::HandBackFreePages();
    const std::size_t after = Engine::Memory::Resident();
    EXPECT_GT(before, 256 * megabyte) << "the freed pages stayed resident until they were handed back";
    EXPECT_LT(after + freed / 2, before) << "of " << freed / megabyte << " MB freed";
    EXPECT_EQ(log.Take(LogLevel::Info, "free memory back to the system"), 1);

    for (char* block : kept)
        std::free(block);
}

} // namespace
} // namespace Engine
