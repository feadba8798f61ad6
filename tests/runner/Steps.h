#pragma once

#include "runner/Playthrough.h"

namespace Marovane::Runner {

/// Carries out a script's list of steps, which CONTRIBUTING.md describes.
/// Throws DataError, naming the step with its file and line, for the first that fails.
void RunSteps(Playthrough& play, const DataNode& steps);

} // namespace Marovane::Runner
