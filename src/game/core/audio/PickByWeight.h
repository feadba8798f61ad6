#pragma once

#include "engine/base/Random.h"

#include <vector>

namespace Marovane {

/// The variant whose stretch of the summed weights holds `draw`; a boundary belongs to the earlier one.
/// There must be at least one variant.
template<class Variant>
const Variant& PickByWeight(const std::vector<Variant>& variants, float draw) {
    for (const Variant& variant : variants) {
        if (draw <= variant.weight)
            return variant;
        draw -= variant.weight;
    }
    return variants.back();
}

template<class Variant>
const Variant& PickByWeight(const std::vector<Variant>& variants) {
    float sum = 0.0f;
    for (const Variant& variant : variants)
        sum += variant.weight;
    return PickByWeight(variants, Random::Shared().Range(0.0f, sum));
}

} // namespace Marovane
