#include "framework/core/values/SerialNumber.h"

#include <atomic>

namespace Tolvex {
namespace {

// Not a Global: texts are made on any thread, and constant ones outlive a run of the game.
constinit std::atomic<std::uint32_t> latest = 0;

} // namespace

SerialNumber::SerialNumber() : number(++latest) {}

} // namespace Tolvex
