#pragma once

#include "engine/base/Color.h"
#include "engine/base/Hash.h"
#include "engine/base/Math.h"

#include <bit>
#include <functional>
#include <memory>
#include <string>

namespace Tolvex::Flow {

template<class T, template<class...> class Template>
inline constexpr bool isInstanceOf = false;

template<template<class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

/// 0 for none. An object that takes over the address of a freed one gets another number.
std::uint32_t IdentityHash(const std::shared_ptr<const void>& object);

template<class... Values>
std::uint32_t HashFields(const Values&... values);

/// What a screen compares from frame to frame. False, 0, the empty string and an empty reference give 0.
/// A record takes part by having `std::uint32_t Hash() const`, which must not allocate.
template<class T>
std::uint32_t FlowHash(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::uint32_t>(sizeof(T) > 4 ? bits ^ (bits >> 32) : bits);
    } else if constexpr (std::same_as<T, float>) {
        return value == 0.0f ? 0 : std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value.empty() ? 0 : HashText(value);
    } else if constexpr (std::same_as<T, Color>) {
        return HashFields(value.r, value.g, value.b, value.a);
    } else if constexpr (std::same_as<T, Vec2>) {
        return HashFields(value.x, value.y);
    } else if constexpr (std::same_as<T, Vec3>) {
        return HashFields(value.x, value.y, value.z);
    } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
        return IdentityHash(value);
    } else if constexpr (requires { value.BestData(); }) {
        return FlowHash(value.BestData());
    } else if constexpr (requires { value.Hash(); }) {
        return static_cast<std::uint32_t>(value.Hash());
    } else {
        return static_cast<std::uint32_t>(std::hash<T>()(value));
    }
}

/// The hash of a record: `return HashFields(name, price);`
template<class... Values>
std::uint32_t HashFields(const Values&... values) {
    // Fields are often small numbers that change together, so each step must scatter them.
    const auto mix = [](std::uint32_t hash, std::uint32_t field) {
        hash = (hash ^ field) * 0x9E3779B1u;
        return hash ^ (hash >> 15);
    };

    std::uint32_t hash = 0x811C9DC5u;
    ((hash = mix(hash, FlowHash(values))), ...);
    return hash;
}

} // namespace Tolvex::Flow
