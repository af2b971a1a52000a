/*
 * Gives the engine's short names for the fixed-width integers and the standard containers.
 */
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{

using uint8 = std::uint8_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

template <class Element>
using TArray = std::vector<Element>;

// Iteration order is unspecified, but pointers to elements survive a rehash.
template <class Key, class Mapped>
using TMap = std::unordered_map<Key, Mapped>;

} // namespace engine
