/*
 * Files boid indices in a hash map of cells and gathers those in a block of cells around a
 * location. Clear sets the scale that both File and Gather use to find cells, so it comes first.
 */
#pragma once

#include "pellmoor/flocking/FlockCell.h"

namespace pellmoor
{

// The neighbour search at its plainest: one lookup for every cell of the block. The oracle of FlockGrid's tests, and
// the baseline of the benchmark.
class PlainGrid
{
public:
    void Clear(size_t /*boidCount*/, float boidScale)
    {
        m_cells.clear();
        m_cellsPerUnit = CellsPerUnit(boidScale);
    }

    void File(int32 index, const FVector& location) { m_cells[CellOf(location, m_cellsPerUnit)].Add(index); }

    void Gather(const FVector& location, int32 extent, int32 ownIndex, TArray<uint32>& neighbours) const
    {
        neighbours.clear();
        const FVector centre = glm::floor(m_cellsPerUnit * location);
        // Checked while still floats, as converting one that does not fit an integer is undefined.
        if (!HasCellCoordinate(centre.x) || !HasCellCoordinate(centre.y) || !HasCellCoordinate(centre.z))
            return;

        // The end is excluded: an extent of 1 around cell 5 covers cells 4 and 5 on each axis,
        // eight in all.
        const glm::ivec3 begin(centre - static_cast<float>(extent));
        const glm::ivec3 end(centre + static_cast<float>(extent));
        for (int32 x = begin.x; x < end.x; ++x)
            for (int32 y = begin.y; y < end.y; ++y)
                for (int32 z = begin.z; z < end.z; ++z)
                    ListCell({x, y, z}, ownIndex, neighbours);
    }

private:
    void ListCell(const CellCoords& coords, int32 ownIndex, TArray<uint32>& neighbours) const
    {
        const auto found = m_cells.find(coords);
        if (found == m_cells.end())
            return;
        for (const int32 index : found->second.slots)
        {
            // Relies on slots being filled from the front, so the first empty one ends the cell.
            if (index == FlockCell::kEmpty)
                return;
            if (index != ownIndex)
                neighbours.push_back(static_cast<uint32>(index));
        }
    }

    float m_cellsPerUnit = 0.0f;
    std::unordered_map<CellCoords, FlockCell, CellHasher> m_cells;
};

} // namespace pellmoor
