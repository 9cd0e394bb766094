/*
 * Validates, merges and inverts column orders as plain vectors; a merged order is returned only if
 * it passes the permutation check.
 */
#include "platform/controls/ColumnLayout.h"

#include <algorithm>
#include <numeric>

namespace controls {

bool isColumnOrder(const std::vector<int>& positions)
{
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    // Positions 1, 3, 3 fail at index 1, where 2 is due; an empty list passes.
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != static_cast<int>(i) + 1) return false;
    return true;
}

std::vector<int> restoredColumnPositions(const std::vector<int>& current,
                                         const std::vector<std::optional<int>>& stored)
{
    std::vector<int> restored = current;
    for (size_t i = 0; i < restored.size() && i < stored.size(); ++i)
        if (stored[i]) restored[i] = *stored[i];
    // Partial storage can collide: current 1, 2, 3 with only a first stored 3 gives 3, 2, 3, so
    // current is returned.
    return isColumnOrder(restored) ? restored : current;
}

std::vector<int> columnsByPosition(const std::vector<int>& positions)
{
    std::vector<int> columns(positions.size());
    std::iota(columns.begin(), columns.end(), 1);
    // Positions 3, 1, 2 yield columns 2, 3, 1.
    std::sort(columns.begin(), columns.end(),
              [&](int a, int b) { return positions[static_cast<size_t>(a - 1)] < positions[static_cast<size_t>(b - 1)]; });
    return columns;
}

}  // namespace controls
