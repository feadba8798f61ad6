#pragma once

#include "engine/base/Jobs.h"
#include "engine/base/Math.h"
#include "game/core/collections/NativeArray2D.h"

#include <cmath>

namespace Marovane {

/// Copies a grid, turned by an angle, into the middle of another, sampling the nearest element.
/// Both arrays must outlive the job.
template<class T>
class Rotate2DArrayJob {
public:
    /// `angle` is in degrees; `defaultValue` fills whatever the source does not cover.
    Rotate2DArrayJob(NativeArray2D<const T> source, NativeArray2D<T> destination, float angle, T defaultValue)
        : source(source),
          destination(destination),
          angleCos(std::cos(angle * degreesToRadians)),
          angleSin(std::sin(angle * degreesToRadians)),
          defaultValue(defaultValue) {}

    /// Writes one element of the destination. Calls are independent of each other.
    void Execute(int index) const {
        const int column = index % destination.width;
        const int row = index / destination.width;
        const Vec2 centre = Vec2(destination.width, destination.height) * 0.5f;
        const Vec2 offset = Vec2(column, row) - centre;

        // Stored paintings replay through brush patterns made here, so the truncation must stay as it is.
        const int turnedX = static_cast<int>(offset.x * angleCos - offset.y * angleSin + centre.x);
        const int turnedY = static_cast<int>(offset.x * angleSin + offset.y * angleCos + centre.y);
        const int x = turnedX - (destination.width - source.width) / 2;
        const int y = turnedY - (destination.height - source.height) / 2;

        const bool isCovered = x >= 0 && x < source.width && y >= 0 && y < source.height;
        destination.At(column, row) = isCovered ? source.At(x, y) : defaultValue;
    }

    /// Fills the whole destination on the workers.
    JobHandle Schedule(const JobHandle& after = {}) const {
        constexpr int batchSize = 1024;
        const auto work = [job = *this](int begin, int end) {
            for (int index = begin; index < end; ++index)
                job.Execute(index);
        };
        return Jobs::ScheduleParallelFor(destination.width * destination.height, batchSize, work, after);
    }

private:
    NativeArray2D<const T> source;
    NativeArray2D<T> destination;
    float angleCos;
    float angleSin;
    T defaultValue;
};

} // namespace Marovane
