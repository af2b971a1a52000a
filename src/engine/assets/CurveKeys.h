#pragma once

#include "engine/core/Math.h"
#include "engine/core/Types.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine
{

template <class T>
struct CurveKey
{
    float time = 0.0f;
    T value{};
};

// In order of time. Two keys at one time make a step, at which the later one holds.
template <class T>
using CurveKeys = TArray<CurveKey<T>>;

// Linear between keys; the first and the last value hold outside them, and without keys the value is zero.
template <class T>
T Sample(const CurveKeys<T>& keys, float time)
{
    if (keys.empty())
        return T(0.0f);

    const auto after = std::ranges::upper_bound(keys, time, {}, &CurveKey<T>::time);
    if (after == keys.begin())
        return after->value;
    const auto before = std::prev(after);
    if (after == keys.end())
        return before->value;

    // In double precision, where the difference of two floats cannot overflow.
    const auto start = static_cast<double>(before->time);
    const double share = (static_cast<double>(time) - start) / (static_cast<double>(after->time) - start);
    return glm::mix(before->value, after->value, share);
}

} // namespace engine
