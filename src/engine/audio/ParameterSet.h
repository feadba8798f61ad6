#pragma once

#include "engine/audio/SoundBank.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The values of some sound parameters. Their definitions must outlive the set.
class ParameterSet {
public:
    void Add(const std::vector<SoundParameter>& definitions);

    /// False for an unknown name or a NaN. The value is kept within the parameter's range.
    bool Set(std::string_view name, float value);

    /// What was last set, and how far seeking has come towards it.
    std::optional<float> Target(std::string_view name) const;
    std::optional<float> Current(std::string_view name) const;

    void Seek(float deltaTime);
    void JumpToTargets();

private:
    struct Entry {
        const SoundParameter* definition;
        float target;
        float current;

        std::string_view Name() const { return definition->name; }
    };

    std::vector<Entry> entries;
};

} // namespace Engine
