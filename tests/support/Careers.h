#pragma once

#include "framework/services/results/AsyncOperation.h"
#include "game/contracts/actors/IActor.h"

#include <functional>

/// A career played from outside, as the tools and benchmarks that prepare one play it: through the venue and the
/// town's services rather than by taps, with the frames passed by whoever calls.
namespace Marovane::Careers {

/// A change of the venue, such as `[] { return Venue::NewGame(SaveFileHandle(0)); }`.
using Change = std::function<AsyncOperationPtr<>()>;

/// Asks for the change, and again while the venue is still busy with the last one, as a second tap would, running
/// `frame` until it is made. Answers whether it was: after five minutes of the game's clock in which the venue
/// refused it, the caller is told so, rather than frames stepped for ever.
bool AwaitChange(const Change& start, const std::function<void()>& frame);

/// The town's actor of that id; throws, naming the id, where there is none.
IActor& FindActor(int id);

} // namespace Marovane::Careers
