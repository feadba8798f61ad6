/*
 * Keeps a target and a current value for each parameter: Set moves the target, and Seek brings the
 * current value after it at the parameter's own speed. The mixer holds one set for the global
 * parameters, and each SoundInstance one for its event's own.
 */
#include "engine/audio/ParameterSet.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParameterSet::Add(const std::vector<SoundParameter>& definitions) {
    // Only the address of the definition is kept. If a name is added twice, lookups find the
    // first.
    for (const SoundParameter& definition : definitions)
        entries.push_back({&definition, definition.initial, definition.initial});
}

bool ParameterSet::Set(std::string_view name, float value) {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    if (entry == entries.end() || std::isnan(value))
        return false;

    entry->target = std::min(std::max(value, entry->definition->min), entry->definition->max);
    // At speed 0 the step in Seek is 0 too, so the current value would never arrive unless it
    // jumped here.
    if (entry->definition->seekSpeed == 0.0f)
        entry->current = entry->target;
    return true;
}

std::optional<float> ParameterSet::Target(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry != entries.end() ? std::optional(entry->target) : std::nullopt;
}

std::optional<float> ParameterSet::Current(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry != entries.end() ? std::optional(entry->current) : std::nullopt;
}

void ParameterSet::Seek(float deltaTime) {
    for (Entry& entry : entries) {
        const float step = entry.definition->seekSpeed * deltaTime;
        // Goes to the target or as near as one step allows. From 2 towards 5 at speed 4, a frame
        // of 0.5 seconds reaches 4 and the next one 5, with no overshoot.
        entry.current = std::clamp(entry.target, entry.current - step, entry.current + step);
    }
}

void ParameterSet::JumpToTargets() {
    for (Entry& entry : entries)
        entry.current = entry.target;
}

} // namespace Engine
