#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

/// One property of one object over time. Whatever its type, a value is held as four numbers.
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        Vec4 value{0.0f};
        Vec4 slope{0.0f};
    };

    /// Holds the end values outside the keys.
    Vec4 Sample(float time) const;

    std::string target;
    std::string property;
    std::vector<Key> keys;

    /// Without one the track flows through its keys, never overshooting them.
    std::optional<Ease> ease;
};

/// What a clip's event passes to a method that takes it. The method may also take nothing.
struct AnimationEvent {
    float weight = 1.0f; ///< The clip's share of the pose.
};

/// Keyframes and events; docs/animation.md shows how they are written.
class AnimationClip : public Asset {
public:
    struct Cue {
        float time = 0.0f;
        std::string method;
    };

    float length = 0.0f; ///< In seconds. Unless given, that of the last key or event.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Cue> events; ///< In order of time.

    void Read(const DataNode& node, DataReader& reader) override;

private:
    void ReadTracks(const std::string& target, const DataNode& properties, DataReader& reader);
    void Include(const AnimationClip& other);
    void SettleLength(const DataNode& node);
};

} // namespace Engine
