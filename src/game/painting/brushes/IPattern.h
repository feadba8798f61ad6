#pragma once

#include "engine/base/Random.h"
#include "game/core/collections/Rotate2DArrayJob.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Marovane::Painting {

/// A brush tip in main memory, for work that is not done on the GPU.
template<class T>
class IPattern {
public:
    virtual ~IPattern() = default;

    /// The tip turned by about `angle` degrees. Valid while the pattern lives.
    virtual NativeArray2D<const T> Get(float angle) = 0;
};

/// Prepares a tip at a number of angles on the workers, and answers the nearest.
template<class T>
class PrecomputedPattern final : public IPattern<T> {
public:
    /// `source` must stay as it is until the first Get.
    PrecomputedPattern(int angleVariants, NativeArray2D<const T> source, T defaultValue)
        : size(TruncateToInt(glm::length(Vec2(source.width, source.height)))),
          variants(angleVariants, std::vector<T>(size * size)) {
        for (int i = 0; i < angleVariants; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(angleVariants) * 360.0f;
            work = Rotate2DArrayJob<T>(source, {variants[i], size, size}, angle, defaultValue).Schedule(work);
        }
    }

    PrecomputedPattern(const PrecomputedPattern&) = delete;
    PrecomputedPattern& operator=(const PrecomputedPattern&) = delete;
    ~PrecomputedPattern() override { work.Complete(); }

    NativeArray2D<const T> Get(float angle) override {
        work.Complete();

        const int count = static_cast<int>(variants.size());
        const float positiveAngle = angle < 0.0f ? std::fmod(angle, 360.0f) + 360.0f : angle;
        const int nearest = RoundToInt(positiveAngle / (360.0f / static_cast<float>(count)));
        return {variants[nearest % count], size, size};
    }

private:
    int size; ///< The source's diagonal, which holds it at any angle.
    std::vector<std::vector<T>> variants;
    JobHandle work;
};

/// Answers from one of several patterns, picked anew each time.
template<class T>
class RandomizedPattern final : public IPattern<T> {
public:
    explicit RandomizedPattern(std::vector<std::unique_ptr<IPattern<T>>> sources)
        : patterns(std::move(sources)) {
        if (patterns.empty())
            throw std::invalid_argument("list of patterns cannot be empty for randomizer");
    }

    NativeArray2D<const T> Get(float angle) override {
        return patterns[Random::Shared().Range(0, static_cast<int>(patterns.size()))]->Get(angle);
    }

private:
    std::vector<std::unique_ptr<IPattern<T>>> patterns;
};

} // namespace Marovane::Painting
