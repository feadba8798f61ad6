/*
 * Runs one layer of an animator: chooses transitions, keeps the clocks of its states and feeds
 * their clips to a Pose. The back of `playing` is the current state, and the entries before it are
 * older ones that it fades over. Advance gives the entries their shares, newest first; Play then
 * moves a clock, samples the clips and lists the events passed. States are held by address and
 * numbered by their place in `layer.states`, so that vector must outlive the player and must not
 * move.
 */
#include "engine/animation/LayerPlayer.h"

#include <cmath>

namespace Engine {
namespace {

// The fallback also stands in for a parameter that is infinite or not a number, which would
// otherwise spread into clocks and weights.
float ValueOr(LayerPlayer::Parameters parameters, int index, float fallback) {
    const float value = index == AnimatorState::none ? fallback : static_cast<float>(parameters[index].value);
    return std::isfinite(value) ? value : fallback;
}

/// Those from `from` up to but not including `to`, which are counted in lengths of the clip.
void ListEvents(const AnimationClip& clip, double from, double to, float weight,
                std::vector<PassedEvent>& events) {
    if (clip.events.empty())
        return;

    // An event at the very end of a round falls at the start of the next.
    const double firstRound = clip.loops ? std::max(std::floor(from) - 1.0, 0.0) : 0.0;
    const double lastRound = clip.loops ? std::floor(to) : 0.0;
    // With cue.time equal to clip.length, round 1 gives the time 2.0, so a step that starts at 2.0
    // has to look back at round 1. A clip that does not loop has round 0 alone.
    for (double round = firstRound; round <= lastRound; ++round) {
        for (const AnimationClip::Cue& cue : clip.events) {
            const double time = round + cue.time / clip.length;
            // The range is half open: an event exactly at `to` waits for the next step, whose
            // `from` is this `to` while the offset stays the same. It fires once, neither twice
            // nor not at all.
            if (from <= time && time < to)
                events.push_back({cue.method, {weight}});
        }
    }
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : layer(layer), weight(layer.weight) {
    for (const AnimatorState& state : layer.states)
        CopyValue(state.behaviours, behaviours.emplace_back(), CloneMap());

    // Enough for an interrupted fade, so that ordinary play does not allocate.
    playing.reserve(4);
}

std::span<const std::unique_ptr<StateBehaviour>> LayerPlayer::BehavioursOf(const AnimatorState& state) const {
    // `state` must be an element of `layer.states` itself, not a copy, because its address gives
    // the index. The constructor filled `behaviours` in the same order.
    return behaviours[&state - layer.states.data()];
}

// Needs a current state, so Enter must have come first. Transitions are tried in the order of the
// layer, and one without conditions applies as soon as its exit time is past.
const AnimatorTransition* LayerPlayer::TakeTransition(Parameters parameters) const {
    const Playing& current = playing.back();
    const auto holds = [&](const AnimatorCondition& condition) {
        return condition.Holds(parameters[condition.parameter].value);
    };

    for (const AnimatorTransition& transition : layer.transitions) {
        if (!transition.leaves[current.state - layer.states.data()])
            continue;

        // Strictly past the exit time, so that an event at that very time has fired.
        const bool isDue = transition.exitTime <= 0.0f || current.time > transition.exitTime;
        if (!isDue || !std::ranges::all_of(transition.conditions, holds))
            continue;

        // Triggers are reset after every condition has held, so a transition that fails leaves
        // them set for a later one. The span refers to the caller's parameters, which is why a
        // const method can change them.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (parameters[condition.parameter].kind == AnimatorParameterKind::Trigger)
                parameters[condition.parameter].value = 0.0;
        }
        return &transition;
    }
    return nullptr;
}

void LayerPlayer::Enter(const AnimatorState& state, float fade) {
    // Without a fade nothing older may show through, so the list is emptied. A state entered on an
    // empty list gets a fade of 0, which makes its Progress 1 at once.
    if (fade <= 0.0f)
        playing.clear();
    playing.push_back({.state = &state, .fade = playing.empty() ? 0.0f : fade});
}

void LayerPlayer::Advance(float seconds, Parameters parameters, Pose& pose,
                          std::vector<PassedEvent>& events) {
    float remaining = 1.0f;
    // Each entry takes its part of what the newer ones have left. Halfway through a fade the new
    // state takes 0.5 and a fully faded-in one below it the other 0.5. The oldest entry always has
    // a Progress of 1, so the shares add up to 1.
    for (auto entry = playing.rbegin(); entry != playing.rend(); ++entry) {
        entry->faded += seconds;
        const float share = remaining * SmoothStep(0.0f, 1.0f, entry->Progress());
        Play(*entry, share, seconds, parameters, pose, events);
        remaining -= share;

        if (entry->Progress() >= 1.0f) {
            // Erases the entries older than this one, which it now hides completely.
            // `entry.base()` points one past the entry, hence the std::prev. The loop has to end
            // here, since erasing invalidates its iterators.
            playing.erase(playing.begin(), std::prev(entry.base()));
            break;
        }
    }
    pose.EndLayer(weight, layer.isAdditive);
}

void LayerPlayer::Play(Playing& entry, float share, float seconds, Parameters parameters, Pose& pose,
                       std::vector<PassedEvent>& events) {
    const AnimatorState& state = *entry.state;
    WeighMotions(state, parameters);

    // The length is the weighted mean of the clips, so blended clips keep in step: 1 s at 0.25 and
    // 2 s at 0.75 make 1.75 s. A state without motions counts as 1 s long, so its clock still runs
    // towards an exit time.
    float length = state.motions.empty() ? 1.0f : 0.0f;
    for (std::size_t i = 0; i < state.motions.size(); ++i)
        length += state.motions[i].clip->length * motionWeights[i];

    // Speed is held at 0 or above, so the clock never runs backwards. The offset shifts the clips
    // and their events but not `entry.time`, so exit times are unaffected by it.
    const float speed = std::max(state.speed * ValueOr(parameters, state.speedParameter, 1.0f), 0.0f);
    const double offset = Repeat(ValueOr(parameters, state.cycleOffset, 0.0f), 1.0f);
    const double from = entry.time + offset;
    entry.time += seconds * speed / length;
    const double to = entry.time + offset;

    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (motionWeights[i] <= 0.0f)
            continue;

        const AnimationClip& clip = *state.motions[i].clip;
        // A looping clip at 2.25 is sampled at 0.25 of its length; one that does not loop stays at
        // its end after 1.0.
        const auto phase = static_cast<float>(clip.loops ? to - std::floor(to) : std::min(to, 1.0));
        // The layer's own weight is left out here because EndLayer applies it. Events do not pass
        // through the pose, so theirs includes it.
        pose.AddClip(state.motions[i], phase * clip.length, share * motionWeights[i]);
        ListEvents(clip, from, to, weight * share * motionWeights[i], events);
    }
}

/// Gradient bands: each clip fades out towards every other. On one axis that is a plain blend of neighbours.
void LayerPlayer::WeighMotions(const AnimatorState& state, Parameters parameters) {
    const Vec2 point{ValueOr(parameters, state.blendX, 0.0f), ValueOr(parameters, state.blendY, 0.0f)};
    motionWeights.clear();

    float total = 0.0f;
    for (const AnimatorState::Motion& motion : state.motions) {
        float influence = 1.0f;
        for (const AnimatorState::Motion& other : state.motions) {
            const Vec2 edge = other.place - motion.place;
            // The running influence is the upper bound of the clamp, so the lowest result wins.
            // With motions at 0, 1 and 2 and the point at 0.25, they get 0.75, 0.25 and 0. For
            // distinct places the nearest motion keeps at least 0.5, so the total is above zero.
            if (&other != &motion)
                influence =
                    Clamp(1.0f - glm::dot(point - motion.place, edge) / LengthSquared(edge), 0, influence);
        }
        motionWeights.push_back(influence);
        total += influence;
    }

    for (float& motionWeight : motionWeights)
        motionWeight /= total;
}

} // namespace Engine
