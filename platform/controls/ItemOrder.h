#pragma once
// Where a new item goes in a list that keeps its items sorted: in Turkish case-insensitive order,
// after every item that sorts before it or alike, so alike texts stay in the order they came.
#include <QString>
#include <functional>

namespace controls {

int sortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text);

}  // namespace controls
