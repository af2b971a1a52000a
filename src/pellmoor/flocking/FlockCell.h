#pragma once

#include "engine/core/Math.h"
#include "pellmoor/module/Pellmoor.h"

#include <algorithm>
#include <array>
#include <compare>
#include <limits>

namespace pellmoor
{

// Ordered by x, then y, then z: the order in which neighbours are listed.
struct CellCoords
{
    int32 x = 0;
    int32 y = 0;
    int32 z = 0;

    auto operator<=>(const CellCoords&) const = default; // NOLINT(modernize-use-nullptr): a false alarm.
};

// The indices of up to twelve boids, in the order of their filing. A thirteenth is invisible to its neighbours.
struct FlockCell
{
    static constexpr int32 kEmpty = -1;

    FlockCell() { slots.fill(kEmpty); }

    void Add(int32 index)
    {
        if (const auto slot = std::ranges::find(slots, kEmpty); slot != slots.end())
            *slot = index;
    }

    std::array<int32, 12> slots{};
};

// Cells for each unit of length; a cell is 50 times the boids' scale wide. Rounded before it multiplies a location, so
// an exact multiple of that width can fall into the lower cell.
inline float CellsPerUnit(float boidScale)
{
    return 0.02f / boidScale;
}

// False for a value that is not a number.
inline bool HasCellCoordinate(float cells)
{
    return cells >= -0x1p31f && cells < 0x1p31f;
}

// The floor; the lowest coordinate for a value that has none.
inline int32 CellCoordinate(float cells)
{
    if (!HasCellCoordinate(cells))
        return std::numeric_limits<int32>::min();
    const auto truncated = static_cast<int32>(cells);
    return truncated - (static_cast<float>(truncated) > cells ? 1 : 0);
}

inline CellCoords CellOf(const FVector& location, float cellsPerUnit)
{
    const FVector cells = cellsPerUnit * location;
    return {CellCoordinate(cells.x), CellCoordinate(cells.y), CellCoordinate(cells.z)};
}

// 64-bit FNV-1a of the four bytes, least significant first.
constexpr uint64 HashCoordinate(int32 coordinate)
{
    const auto bytes = static_cast<uint32>(coordinate);
    const auto mix = [](uint64 hash, uint32 byte) { return (hash ^ (byte & 0xFF)) * 0x100000001b3; };
    return mix(mix(mix(mix(0xcbf29ce484222325, bytes), bytes >> 8), bytes >> 16), bytes >> 24);
}

constexpr uint64 HashCell(const CellCoords& cell)
{
    return ((HashCoordinate(cell.x) ^ (HashCoordinate(cell.y) << 1)) >> 1) ^ (HashCoordinate(cell.z) << 1);
}

struct CellHasher
{
    // Not noexcept: that has the standard library keep each hash in its node, and not work it out again.
    size_t operator()(const CellCoords& cell) const { return HashCell(cell); }
};

} // namespace pellmoor
