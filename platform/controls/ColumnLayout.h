#pragma once
// The stored order of a list view's columns. Positions are display positions counted from 1, one
// per column in creation order.
#include <optional>
#include <vector>

namespace controls {

// Whether the positions are 1 to n, each once.
bool isColumnOrder(const std::vector<int>& positions);

// The positions to restore: each column's stored position where one is stored, its current one
// where none is (or the stored value is no number); when that is not an order of 1 to n, the
// current positions unchanged.
std::vector<int> restoredColumnPositions(const std::vector<int>& current,
                                         const std::vector<std::optional<int>>& stored);

// The columns (creation index from 1) in ascending order of their positions: the order in which
// moving each column to its position restores the whole order. Moving a column shifts the columns
// between its old and new place, so moving them in creation order instead scrambles orders such
// as 4, 3, 1, 2 on five columns.
std::vector<int> columnsByPosition(const std::vector<int>& positions);

}  // namespace controls
