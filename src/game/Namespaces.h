#pragma once

// The build includes this in every game source, which so sees the names of both tiers below unqualified.

#include "framework/Namespaces.h"

namespace Tolvex::Services {}
namespace Tolvex::Platform {}
namespace Tolvex::Flow {}

namespace Marovane {
using namespace Tolvex;
using namespace Tolvex::Services;
using namespace Tolvex::Platform;
using namespace Tolvex::Flow;
} // namespace Marovane
