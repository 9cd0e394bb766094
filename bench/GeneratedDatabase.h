#pragma once
// A copy of the delivered database filled with a generated stock: 10,000 products, 50
// warehouses, five years of entries, exits and transfer pairs, 1,000,000 movement rows in all.
#include <QString>

namespace bench {

inline constexpr int kMovementRows = 1000000;
inline constexpr int kProducts = 10000;
inline constexpr int kWarehouses = 50;

// Makes the file unless it already holds the generated stock under the delivered file's schema;
// returns whether it was made.
bool ensureGeneratedDatabase(const QString& deliveredFile, const QString& path);

}  // namespace bench
