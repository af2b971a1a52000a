#pragma once

#include "pellmoor/flocking/FlockCell.h"

#include <memory_resource>
#include <optional>

namespace pellmoor
{

// A hash map from coordinates to the cells that hold boids, and the search for the boids around a location.
//
// Nearly every cell that a search covers is empty, so a bitmap in front of the map says which ones are worth asking
// for. It wraps round: a set bit may belong to a cell far away, which costs a lookup and no more.
class FlockGrid
{
public:
    FlockGrid() { Clear(0, 1.0f); }

    // Empties the grid for up to that many boids. Allocates only when they are more than ever before.
    void Clear(size_t boidCount, float boidScale);

    // In ascending order of index.
    void File(int32 index, const FVector& location);

    // Lists the boids from cell c - extent to c + extent - 1 on each axis, ordered by cell and then by index. The upper
    // end is short by one, so being neighbours is not mutual; flocks are tuned against that. Whatever the extent, it
    // costs no more than 1,024 rows of the bitmap and one visit to each occupied cell.
    void Gather(const FVector& location, int32 extent, int32 ownIndex, TArray<uint32>& neighbours);

private:
    using CellMap = std::pmr::unordered_map<CellCoords, FlockCell, CellHasher>;

    // Coordinates from begin up to, but not including, end; in 64 bits, since they may lie beyond all cells.
    struct Span
    {
        int64 begin = 0;
        int64 end = 0;

        int64 Width() const { return end - begin; }
        bool Contains(int32 coordinate) const { return coordinate >= begin && coordinate < end; }
    };

    struct Block
    {
        Span x;
        Span y;
        Span z;
    };

    static Span SpanAround(float cells, int32 extent);

    size_t BitCount() const { return m_side * m_side * m_side; }
    size_t BitOf(int64 x, int64 y, int64 z) const;

    // Both visit the occupied cells of the block in order.
    template <class Visit>
    void VisitThroughBitmap(const Block& block, const Visit& visit) const;
    template <class Visit>
    void VisitThroughList(const Block& block, const Visit& visit);

    float m_cellsPerUnit = 0.0f;

    // The map takes its nodes from one buffer, which each Clear hands out afresh.
    TArray<std::byte> m_buffer;
    std::optional<std::pmr::monotonic_buffer_resource> m_arena;
    std::optional<CellMap> m_cells;

    // A cube with one bit for each cell; cells that follow one another along z are neighbouring bits.
    TArray<uint8> m_bitmap;
    size_t m_side = 0; // A power of two.

    // The occupied cells in order, made by the first wide search after a Clear.
    TArray<const CellMap::value_type*> m_sorted;
};

} // namespace pellmoor
