#include "pellmoor/flocking/FlockGrid.h"

#include <bit>
#include <cstring>
#include <span>

namespace pellmoor
{
namespace
{

// No wider than the bitmap, so that no search meets one of its bits twice.
constexpr int64 kWidestBitmapSearch = 32;

// A node and its share of the buckets, with room to spare. Were it too little, the arena would turn to the heap.
constexpr size_t kBytesPerBoid = 160;

// At least. So sparse that a flock of ordinary density fits without wrapping round.
constexpr size_t kBitsPerBoid = 200;

// The bitmap is read this many bits at a time, from any byte, and so repeats its first ones after its last.
constexpr size_t kWindowBits = 64;
static_assert(std::endian::native == std::endian::little);

// Where in its list a boid meets itself is unpredictable, and a wrong guess costs as much as a lookup.
void EraseWithoutBranching(TArray<uint32>& indices, uint32 unwanted)
{
    size_t kept = 0;
    for (const uint32 index : indices)
    {
        indices[kept] = index;
        kept += index != unwanted ? 1U : 0U;
    }
    indices.resize(kept);
}

} // namespace

void FlockGrid::Clear(size_t boidCount, float boidScale)
{
    m_cellsPerUnit = CellsPerUnit(boidScale);

    m_cells.reset();
    m_arena.reset();
    m_buffer.resize((boidCount + 1) * kBytesPerBoid);
    m_arena.emplace(m_buffer.data(), m_buffer.size());
    m_cells.emplace(4 * boidCount, &*m_arena);

    m_side = kWidestBitmapSearch;
    while (BitCount() < boidCount * kBitsPerBoid)
        m_side *= 2;
    m_bitmap.assign((BitCount() + kWindowBits) / 8, 0);

    m_sorted.clear();
    m_sorted.reserve(std::bit_ceil(boidCount));
}

// Flattened, like Gather, so that the map's own code is inlined.
[[gnu::flatten]] void FlockGrid::File(int32 index, const FVector& location)
{
    const CellCoords cell = CellOf(location, m_cellsPerUnit);
    (*m_cells)[cell].Add(index);
    for (size_t bit = BitOf(cell.x, cell.y, cell.z); bit < BitCount() + kWindowBits; bit += BitCount())
        m_bitmap[bit / 8] |= static_cast<uint8>(1 << bit % 8);
}

[[gnu::flatten]] void FlockGrid::Gather(const FVector& location, int32 extent, int32 ownIndex,
                                        TArray<uint32>& neighbours)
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
            neighbours.push_back(static_cast<uint32>(index));
        }
    };

    const Block block{SpanAround(cells.x, extent), SpanAround(cells.y, extent), SpanAround(cells.z, extent)};
    if (std::max({block.x.Width(), block.y.Width(), block.z.Width()}) <= kWidestBitmapSearch)
        VisitThroughBitmap(block, list);
    else
        VisitThroughList(block, list);
    EraseWithoutBranching(neighbours, static_cast<uint32>(ownIndex));
}

// The bounds are formed in single precision, so beyond 2^24 cells they are rounded like the locations themselves.
FlockGrid::Span FlockGrid::SpanAround(float cells, int32 extent)
{
    const auto centre = static_cast<float>(CellCoordinate(cells));
    const auto reach = static_cast<float>(extent);
    return {static_cast<int64>(centre - reach), static_cast<int64>(centre + reach)};
}

size_t FlockGrid::BitOf(int64 x, int64 y, int64 z) const
{
    return ((static_cast<size_t>(x) * m_side + static_cast<size_t>(y)) * m_side + static_cast<size_t>(z)) &
           (BitCount() - 1);
}

template <class Visit>
void FlockGrid::VisitThroughBitmap(const Block& block, const Visit& visit) const
{
    struct Row
    {
        int32 x;
        int32 y;
        uint64 bits; // One for each z of the block.
    };
    std::array<Row, kWidestBitmapSearch * kWidestBitmapSearch> rows; // NOLINT(*-member-init): written before read.
    size_t rowCount = 0;

    // First the rows that have anything, picked out without a branch: which ones do is beyond any prediction.
    const auto firstBit = static_cast<int>(block.z.begin & 7);
    const uint64 inBlock = ((uint64{1} << block.z.Width()) - 1) << firstBit;
    for (int64 x = block.x.begin; x < block.x.end; ++x)
    {
        for (int64 y = block.y.begin; y < block.y.end; ++y)
        {
            uint64 window = 0;
            std::memcpy(&window, &m_bitmap[BitOf(x, y, block.z.begin) / 8], sizeof(window));
            rows[rowCount] = {static_cast<int32>(x), static_cast<int32>(y), window & inBlock};
            rowCount += (window & inBlock) != 0 ? 1U : 0U;
        }
    }

    for (const Row& row : std::span(rows.data(), rowCount))
    {
        for (uint64 bits = row.bits >> firstBit; bits != 0; bits &= bits - 1)
        {
            const auto z = static_cast<int32>(block.z.begin + std::countr_zero(bits));
            if (const auto found = m_cells->find({row.x, row.y, z}); found != m_cells->end())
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
