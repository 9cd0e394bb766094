#pragma once
// A copy of the delivered database filled with a generated stock: 10,000 products, 50
// warehouses, five years of entries, exits and transfer pairs, 1,000,000 movement rows in all.
#include <QString>

#include <functional>

namespace bench {

inline constexpr int kMovementRows = 1000000;
inline constexpr int kProducts = 10000;
inline constexpr int kWarehouses = 50;

// Makes the file unless it already holds the generated stock under the delivered file's schema;
// returns whether it was made.
bool ensureGeneratedDatabase(const QString& deliveredFile, const QString& path);

// Runs a benchmark's body and gives its exit code; a failure is printed and gives 1.
int reportingFailures(const std::function<int()>& body);

}  // namespace bench
