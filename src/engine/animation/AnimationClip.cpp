/*
 * Reads animation clips from data and samples their tracks. Reading goes in a fixed order: own
 * tracks, tracks from included clips, events, then the length, which depends on them all, and last
 * the closing keys and slopes, which depend on the length. Sampling finds the two keys around a
 * time and blends them, by an ease if the track has one and otherwise along a cubic curve through
 * the stored slopes. Tracks need at least one key throughout.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {

using Key = AnimationTrack::Key;

Vec4 ReadKeyValue(const DataNode& node, std::string_view property, DataReader& reader) {
    if (property.ends_with("color") || property.ends_with("Color"))
        return ReadAs<Color>(node, reader).Rgba();
    // A scalar fills all four places, with true as 1 and false as 0. A shorter list is padded with
    // zeros instead: [1, 2] becomes (1, 2, 0, 0).
    if (node.IsScalar())
        return Vec4(node.text == "true" || node.text == "false" ? float(node.Bool()) : node.Float());
    if (node.List().size() > 4)
        node.Fail("expected at most four numbers");

    Vec4 value{0.0f};
    for (int i = 0; i < std::ssize(node.items); ++i)
        value[i] = node.items[i].Float();
    return value;
}

std::vector<Key> ReadKeys(const DataNode& node, std::string_view property, DataReader& reader) {
    // A bare value is a single key at 0, which holds for the whole clip.
    if (!node.IsMap())
        return {{0.0f, ReadKeyValue(node, property, reader)}};
    if (node.keys.empty())
        node.Fail("expected at least one key");

    std::vector<Key> keys;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const float time = node.keys[i].Float();
        // Equal times are refused too, since slopes and samples divide by the time between
        // neighbours.
        if (time < 0.0f || (!keys.empty() && time <= keys.back().time))
            node.keys[i].Fail("times must rise from 0");
        keys.push_back({time, ReadKeyValue(node.items[i], property, reader)});
    }
    return keys;
}

Vec4 SlopeBetween(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, and flat at a peak, which keeps a curve within its keys.
Vec4 SlopeThrough(Vec4 before, Vec4 after) {
    Vec4 slope{0.0f};
    for (int i = 0; i < 4; ++i) {
        // Worked per component: slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5, while opposite signs or a
        // zero leave it flat. The test also keeps the divisor from being zero.
        if (before[i] * after[i] > 0.0f)
            slope[i] = 2.0f * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

void Smooth(std::vector<Key>& keys, bool loops) {
    // An empty list would wrap this around. Without looping, the end keys keep the slopes they
    // came with.
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        keys[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));

    if (loops && last > 0) {
        // The last key and the first are the same moment of the loop, so both get one slope, taken
        // across the seam.
        keys[0].slope =
            SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
        keys[last].slope = keys[0].slope;
    }
}

} // namespace

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than the time, so a time exactly on a key starts from that key
    // with a share of 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float share = (time - from.time) / span;
    if (ease)
        return LerpUnclamped(from.value, next->value, Eased(*ease, share));

    const float rest = 1.0f - share;
    // The slope part of a cubic Hermite curve, zero at both keys. From 0 to 1 over 2 seconds with
    // both slopes 0.5, a share of 0.25 gives 0.15625 from the smooth step plus 0.09375 here: 0.25,
    // a straight line.
    const Vec4 bend = span * share * rest * (from.slope * rest - next->slope * share);
    return LerpUnclamped(from.value, next->value, SmoothStep(0.0f, 1.0f, share)) + bend;
}

void AnimationClip::Read(const DataNode& node, DataReader& reader) {
    node.AllowKeys({"assetName", "length", "loops", "includes", "tracks", "events"});
    if (const DataNode* value = node.Find("loops"))
        loops = value->Bool();

    if (const DataNode* targets = node.Find("tracks")) {
        for (std::size_t i = 0; i < targets->Keys().size(); ++i)
            ReadTracks(targets->keys[i].Text(), targets->items[i], reader);
    }

    if (const DataNode* names = node.Find("includes")) {
        for (const DataNode& name : names->List()) {
            if (const auto other = ReadAs<Ref<AnimationClip>>(name, reader))
                Include(*other);
        }
    }

    if (const DataNode* cues = node.Find("events")) {
        for (std::size_t i = 0; i < cues->Keys().size(); ++i)
            events.push_back({cues->keys[i].Float(), cues->items[i].Text()});
        // Stable, so events at the same time stay in the order they were written.
        std::ranges::stable_sort(events, {}, &Cue::time);
    }

    SettleLength(node);
    for (AnimationTrack& track : tracks) {
        // Closes the loop: with keys at 0 and 1 and a length of 1.5, the first value returns at
        // 1.5.
        if (loops && track.keys.size() > 1 && track.keys.back().time < length)
            track.keys.push_back({length, track.keys.front().value});
        Smooth(track.keys, loops);
    }
}

void AnimationClip::ReadTracks(const std::string& target, const DataNode& properties, DataReader& reader) {
    std::optional<Ease> ease;
    if (const DataNode* value = properties.Find("ease"))
        ease = ReadAs<Ease>(*value, reader);

    for (std::size_t i = 0; i < properties.Keys().size(); ++i) {
        const std::string& property = properties.keys[i].Text();
        if (property == "ease")
            continue;

        const std::vector<Key> keys = ReadKeys(properties.items[i], property, reader);
        // An active flag steps whatever ease the target asks for.
        tracks.push_back({target, property, keys, property == "active" ? Ease::Step : ease});
    }
}

void AnimationClip::Include(const AnimationClip& other) {
    for (const AnimationTrack& track : other.tracks) {
        const auto isSame = [&](const AnimationTrack& own) {
            return own.target == track.target && own.property == track.property;
        };
        // The clip's own track wins over an included one, and an earlier include over a later one.
        // Events are not taken over.
        if (std::ranges::none_of(tracks, isSame))
            tracks.push_back(track);
    }
}

void AnimationClip::SettleLength(const DataNode& node) {
    // The back is the latest, as events are sorted by now and key times rise.
    length = events.empty() ? 0.0f : events.back().time;
    for (const AnimationTrack& track : tracks)
        length = std::max(length, track.keys.back().time);

    if (const DataNode* given = node.Find("length")) {
        if (given->Float() < length || given->Float() <= 0.0f)
            given->Fail("'length' must be above 0 and reach the last key and event");
        length = given->Float();
    }

    // A pose that is merely held still needs a clock for exit times.
    if (length == 0.0f)
        length = 1.0f;
}

} // namespace Engine
