#include "pellmoor/flocking/FlockGrid.h"

#include <bit>
#include <span>

namespace pellmoor
{
namespace
{

// No wider than the bitmap, so that no search meets one of its bits twice.
constexpr int64 kWidestBitmapSearch = 32;

// A node and its share of the buckets, with room to spare. Were it too little, the arena would turn to the heap.
constexpr size_t kBytesPerBoid = 192;

} // namespace

void FlockGrid::Clear(size_t boidCount, float boidScale)
{
    m_cellsPerUnit = CellsPerUnit(boidScale);

    m_cells.reset();
    m_arena.reset();
    m_buffer.resize((boidCount + 1) * kBytesPerBoid);
    m_arena.emplace(m_buffer.data(), m_buffer.size());
    m_cells.emplace(8 * boidCount, &*m_arena);

    m_side = kWidestBitmapSearch;
    while (m_side * m_side < boidCount)
        m_side *= 2;
    m_rows.assign(m_side * m_side, 0);

    m_sorted.clear();
    m_sorted.reserve(std::bit_ceil(boidCount));
}

void FlockGrid::File(int32 index, const FVector& location)
{
    const CellCoords cell = CellOf(location, m_cellsPerUnit);
    (*m_cells)[cell].Add(index);
    m_rows[RowOf(cell.x, cell.y)] |= uint64{1} << (cell.z & 63);
}

void FlockGrid::Gather(const FVector& location, int32 extent, int32 ownIndex, TArray<uint32>& neighbours)
{
    neighbours.clear();
    const FVector cells = m_cellsPerUnit * location;
    if (extent <= 0 || !HasCellCoordinate(cells.x) || !HasCellCoordinate(cells.y) || !HasCellCoordinate(cells.z))
        return;

    const auto list = [&](const FlockCell& cell) {
        for (const int32 index : cell.slots)
        {
            if (index == FlockCell::kEmpty)
                break;
            if (index != ownIndex)
                neighbours.push_back(static_cast<uint32>(index));
        }
    };

    const Block block{SpanAround(cells.x, extent), SpanAround(cells.y, extent), SpanAround(cells.z, extent)};
    if (std::max({block.x.Width(), block.y.Width(), block.z.Width()}) <= kWidestBitmapSearch)
        VisitThroughBitmap(block, list);
    else
        VisitThroughList(block, list);
}

// The bounds are formed in single precision, so beyond 2^24 cells they are rounded like the locations themselves.
FlockGrid::Span FlockGrid::SpanAround(float cells, int32 extent)
{
    const auto centre = static_cast<float>(CellCoordinate(cells));
    const auto reach = static_cast<float>(extent);
    return {static_cast<int64>(centre - reach), static_cast<int64>(centre + reach)};
}

size_t FlockGrid::RowOf(int64 x, int64 y) const
{
    return (static_cast<size_t>(x) & (m_side - 1)) * m_side + (static_cast<size_t>(y) & (m_side - 1));
}

template <class Visit>
void FlockGrid::VisitThroughBitmap(const Block& block, const Visit& visit) const
{
    // First the rows that have anything, picked out without a branch: which ones do is beyond any prediction.
    struct Row
    {
        int32 x;
        int32 y;
        uint64 bits; // From the block's lowest z up.
    };
    std::array<Row, kWidestBitmapSearch * kWidestBitmapSearch> rows; // NOLINT(*-member-init): written before read.
    size_t rowCount = 0;

    const auto firstBit = static_cast<int>(block.z.begin & 63);
    const uint64 inBlock = std::rotl((uint64{1} << block.z.Width()) - 1, firstBit);
    for (int64 x = block.x.begin; x < block.x.end; ++x)
    {
        for (int64 y = block.y.begin; y < block.y.end; ++y)
        {
            const uint64 bits = m_rows[RowOf(x, y)] & inBlock;
            rows[rowCount] = {static_cast<int32>(x), static_cast<int32>(y), bits};
            rowCount += bits != 0 ? 1 : 0;
        }
    }

    for (const Row& row : std::span(rows.data(), rowCount))
    {
        for (uint64 bits = std::rotr(row.bits, firstBit); bits != 0; bits &= bits - 1)
        {
            const auto found =
                m_cells->find({row.x, row.y, static_cast<int32>(block.z.begin + std::countr_zero(bits))});
            if (found != m_cells->end())
                visit(found->second);
        }
    }
}

template <class Visit>
void FlockGrid::VisitThroughList(const Block& block, const Visit& visit)
{
    if (m_sorted.size() != m_cells->size())
    {
        m_sorted.clear();
        for (const CellMap::value_type& entry : *m_cells)
            m_sorted.push_back(&entry);
        std::ranges::sort(m_sorted, {}, &CellMap::value_type::first);
    }

    for (const CellMap::value_type* entry : m_sorted)
    {
        const auto& [coords, cell] = *entry;
        if (block.x.Contains(coords.x) && block.y.Contains(coords.y) && block.z.Contains(coords.z))
            visit(cell);
    }
}

} // namespace pellmoor
