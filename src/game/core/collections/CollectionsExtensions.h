#pragma once

#include "engine/base/Random.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Marovane {

/// These take anything that range-for can walk, and draw one shared random number for each element.
namespace CollectionsExtensions {

template<class Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<Sequence&>()))>;

/// Empty for an empty sequence.
template<class Sequence>
std::optional<ElementOf<Sequence>> TryRandom(Sequence&& sequence) {
    std::optional<ElementOf<Sequence>> chosen;
    float best = -1.0f;
    for (const auto& element : sequence) {
        const float draw = Engine::Random::Shared().Value();
        if (draw > best) {
            best = draw;
            chosen = element;
        }
    }
    return chosen;
}

/// Throws std::out_of_range for an empty sequence.
template<class Sequence>
ElementOf<Sequence> Random(Sequence&& sequence) {
    auto chosen = TryRandom(sequence);
    if (!chosen)
        throw std::out_of_range("There is nothing to choose from");
    return std::move(*chosen);
}

template<class Sequence>
ElementOf<Sequence> RandomOrDefault(Sequence&& sequence) {
    return TryRandom(sequence).value_or(ElementOf<Sequence>{});
}

template<class Sequence>
std::vector<ElementOf<Sequence>> Shuffle(Sequence&& sequence) {
    using Keyed = std::pair<float, ElementOf<Sequence>>;
    std::vector<Keyed> keyed;
    for (const auto& element : sequence)
        keyed.emplace_back(Engine::Random::Shared().Value(), element);
    std::ranges::stable_sort(keyed, {}, &Keyed::first);

    std::vector<ElementOf<Sequence>> shuffled;
    shuffled.reserve(keyed.size());
    for (Keyed& entry : keyed)
        shuffled.push_back(std::move(entry.second));
    return shuffled;
}

/// Copies a list into an array that the caller keeps, which allocates only when it has to grow.
template<class List, class T>
void IntoArray(const List& list, std::vector<T>& array) {
    array.assign(std::begin(list), std::end(list));
}

} // namespace CollectionsExtensions

} // namespace Marovane
