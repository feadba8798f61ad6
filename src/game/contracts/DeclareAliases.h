#pragma once

namespace Marovane {

/// Gives every service interface its proxy, so that each answers neutrally until it has a provider.
/// Throws std::logic_error when they have been declared already.
void DeclareAliases();

} // namespace Marovane
