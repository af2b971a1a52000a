/*
 * Tests how FlockGrid files boids by cell and gathers the neighbours of one of them. Small flocks
 * fix the rounding to cells, the order of the lists, the limit for a cell and the behaviour at the
 * ends of the integer range. The last test compares larger flocks with PlainGrid, which must give
 * the same lists in the same order.
 */
#include "harness/GameTest.h"
#include "support/FlockScene.h"
#include "support/PlainGrid.h"

namespace pellmoor
{
namespace
{

constexpr int32 kLowest = std::numeric_limits<int32>::min();
constexpr int32 kHighest = std::numeric_limits<int32>::max();

TArray<uint32> NeighboursOf(int32 index, const TArray<FVector>& locations, int32 extent, float scale = 0.02f)
{
    FlockGrid grid;
    Refile(grid, locations, scale);
    // Starts with a stray entry, which Gather must clear.
    TArray<uint32> neighbours = {99};
    grid.Gather(locations[static_cast<size_t>(index)], extent, index, neighbours);
    return neighbours;
}

} // namespace

TEST(FlockGridTest, CellsAreFlooredInSinglePrecision)
{
    // The cells are about 18 wide, yet 18 itself falls in cell 0, because the float product lands
    // just below 1. The -1 for -0.001 shows rounding downwards, not towards zero. NaN and values
    // that do not fit int32 give the lowest cell, even the positive 1e11.
    const std::pair<float, int32> cases[] = {{18.0f, 0},       {18.000002f, 1},   {36.0f, 1},
                                             {-0.001f, -1},    {-0.0f, 0},        {kNaN, kLowest},
                                             {1e11f, kLowest}, {-1e11f, kLowest}, {kInfinity, kLowest}};
    for (const auto& [x, cell] : cases)
        EXPECT_EQ(CellOf({x, 0, 0}, CellsPerUnit(0.36f)).x, cell) << x;
    EXPECT_EQ(HashCell({1, -2, 300}), 0xace446677d1f67aeU);
}

TEST(FlockGridTest, ListsByCellAndLooksFurtherDownThanUp)
{
    const TArray<FVector> locations = {{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    // Extent 1 covers the offsets -1 and 0 on each axis, so boid 5 at x = 1 is not seen from the
    // origin. Cells come in order of x, then y, then z, which puts 3 before 2 before 1; boid 0
    // leaves itself out.
    EXPECT_THAT(NeighboursOf(0, locations, 1), ElementsAre(3, 2, 1, 4));
    EXPECT_THAT(NeighboursOf(5, locations, 1), ElementsAre(2, 1, 0, 4));
    EXPECT_THAT(NeighboursOf(0, locations, kHighest), ElementsAre(3, 2, 1, 4, 5));
    for (const int32 extent : {0, -1, kLowest})
        EXPECT_THAT(NeighboursOf(0, locations, extent), IsEmpty());
    EXPECT_THAT(NeighboursOf(0, locations, 3, 0.0f), IsEmpty());
}

TEST(FlockGridTest, TheThirteenthBoidOfACellSeesButIsNotSeen)
{
    // A cell lists twelve boids at most; index 12 is left out but can still search.
    const TArray<FVector> locations(13, kZeroVector);
    EXPECT_THAT(NeighboursOf(0, locations, 1), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(NeighboursOf(12, locations, 1), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST(FlockGridTest, NothingOverflowsAtTheEdgesOfTheGrid)
{
    const TArray<FVector> locations = {{2147483520.0f, 0, 0}, {-2147483648.0f, 0, 0}, {kNaN, 0, 0}, {5, 0, 0}};
    // The search reaches down to 2147483520 - 2147483647 = -127, so it finds x = 5 but not the
    // boids in the lowest cell.
    EXPECT_THAT(NeighboursOf(0, locations, kHighest), ElementsAre(3));
    // The NaN boid is filed in the lowest cell, where boid 1 finds it, though its own search gives
    // nothing.
    EXPECT_THAT(NeighboursOf(1, locations, 1000), ElementsAre(2));
    EXPECT_THAT(NeighboursOf(2, locations, kHighest), IsEmpty());
}

TEST(FlockGridTest, GivesTheSameListsAsThePlainSearch)
{
    struct Case
    {
        size_t boids;
        float side;
        FVector centre;
        TArray<int32> extents;
    };
    // Around 1e9 neighbouring floats are 64 apart, more than three cells of 18.
    const Case cases[] = {
        {300, 400, kZeroVector, {1, 2, 3, 4, 5}},
        {200, 40, {-5000, 7, -9}, {1, 3}},            // Crowded cells.
        {1500, 2500, kZeroVector, {3}},               // Wider than the bitmap.
        {12, 700, {100, -1100, 0}, {8, 16, 17, 20}},  // On either side of the change of method, and twice beyond.
        {150, 300, {-1e9f, 3.02e8f, 6.1e8f}, {1, 3}}, // Where floats are coarser than cells.
    };

    FlockGrid grid; // The same throughout: nothing may linger.
    PlainGrid oracle;
    TArray<uint32> actual;
    TArray<uint32> expected;
    for (const Case& flock : cases)
    {
        size_t found = 0;
        for (const int32 extent : flock.extents)
        {
            const TArray<FVector> locations = Scatter(flock.boids, flock.side, uint32(extent), flock.centre);
            Refile(grid, locations, 0.36f);
            Refile(oracle, locations, 0.36f);
            for (size_t index = 0; index < locations.size(); ++index)
            {
                grid.Gather(locations[index], extent, int32(index), actual);
                oracle.Gather(locations[index], extent, int32(index), expected);
                ASSERT_EQ(actual, expected) << flock.boids << " boids, extent " << extent << ", boid " << index;
                // Two empty lists would agree as well, so the neighbours are counted.
                found += actual.size();
            }
        }
        EXPECT_GT(found, 0U) << "the case of " << flock.boids << " boids shows nothing";
    }
}

} // namespace pellmoor
