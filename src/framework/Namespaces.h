#pragma once

// The build includes this in every framework source, which so sees the engine's names unqualified.

namespace Engine {}

namespace Tolvex {
using namespace Engine;
} // namespace Tolvex
