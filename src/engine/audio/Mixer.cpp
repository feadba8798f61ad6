/*
 * Works out how loud each bus is heard, from its own volume, the snapshot in force, the hushes of
 * this frame and the buses above it. Banks add buses, snapshots and global parameters;
 * TransitionTo starts a move between mixes, and Update carries it on. Hushes last for one frame
 * only: they must be added after Update and before EffectiveVolume is asked.
 */
#include "engine/audio/Mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

UnknownSoundError::UnknownSoundError(std::string_view kind, std::string_view name)
    : std::runtime_error(fmt::format("No sound bank has the {} '{}'", kind, name)) {}

void Mixer::Add(std::shared_ptr<const SoundBank> bank) {
    // The first bank to name a bus or a snapshot wins; a later one changes neither its volume nor
    // what the game has set since.
    for (const SoundBus& bus : bank->buses)
        buses.try_emplace(bus.path, Bus{.volume = bus.volume});
    for (const SoundSnapshot& snapshot : bank->snapshots)
        snapshots.try_emplace(snapshot.name, &snapshot);

    globalParameters.Add(bank->globalParameters);
    // Snapshots and global parameters point into the bank, so it is kept for as long as the mixer
    // lives.
    banks.push_back(std::move(bank));
}

float Mixer::BusVolume(std::string_view path) const {
    return BusAt(path).volume;
}

bool Mixer::SetBusVolume(std::string_view path, float volume) {
    const auto bus = buses.find(path);
    if (bus == buses.end())
        throw UnknownSoundError("bus", path);
    // A clamp would let a NaN through, and it would spread to every bus below this one.
    if (std::isnan(volume))
        return false;

    bus->second.volume = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

float Mixer::EffectiveVolume(std::string_view path) const {
    const Bus& bus = BusAt(path);
    // Cuts the path at its last slash and goes up: "master/music" at 0.5 under "master" at 0.8
    // gives 0.4. A hush of 0.75 on the music leaves a quarter of its power, a factor of 0.5, and
    // so 0.2.
    const std::size_t slash = path.rfind('/');
    const float onward = slash == path.npos ? 1.0f : EffectiveVolume(path.substr(0, slash));
    return bus.volume * SnapshotFactor(bus) * std::sqrt(1.0f - bus.hush) * onward;
}

void Mixer::TransitionTo(std::string_view name, float seconds) {
    const auto snapshot = snapshots.find(name);
    if (snapshot == snapshots.end())
        throw UnknownSoundError("snapshot", name);

    const std::vector<SoundBus>& listed = snapshot->second->buses;
    for (auto& [path, bus] : buses) {
        const auto entry = std::ranges::find(listed, path, &SoundBus::path);
        // Read before the new factor and the new times are set, since it depends on the old ones.
        // A move from 1 to 0.4 that is broken off halfway goes on from 0.7, without a jump.
        bus.previousFactor = SnapshotFactor(bus);
        bus.factor = entry != listed.end() ? entry->volume : 1.0f;
    }

    transitionSeconds = seconds;
    transitionSecondsLeft = seconds;
}

void Mixer::Hush(std::string_view path, float share) {
    // A path without a bus is passed over here, not thrown. Shares of 0.7 and 0.6 stop at 1, which
    // keeps the square root in EffectiveVolume from a negative number.
    if (const auto bus = buses.find(path); bus != buses.end())
        bus->second.hush = std::min(1.0f, bus->second.hush + std::clamp(share, 0.0f, 1.0f));
}

void Mixer::Update(float deltaTime) {
    for (auto& entry : buses)
        entry.second.hush = 0.0f;

    transitionSecondsLeft = std::max(0.0f, transitionSecondsLeft - std::min(deltaTime, longestFadeStep));
    globalParameters.Seek(deltaTime);
}

const Mixer::Bus& Mixer::BusAt(std::string_view path) const {
    const auto bus = buses.find(path);
    if (bus == buses.end())
        throw UnknownSoundError("bus", path);
    return bus->second;
}

float Mixer::SnapshotFactor(const Bus& bus) const {
    // Runs from 1 at the start to 0 at the end. From 1 to 0.4 over 2 seconds, with 0.5 left, it is
    // 0.25 and the factor 0.55. A transition of 0 seconds skips the division and is there at once.
    const float remaining = transitionSecondsLeft > 0.0f ? transitionSecondsLeft / transitionSeconds : 0.0f;
    return std::lerp(bus.factor, bus.previousFactor, remaining);
}

} // namespace Engine
