#pragma once
// Sums of recorded movement quantities, as the movement windows and the dialogs that change or take
// back a movement read them from the database. A sum over no row (Null) is 0.
#include <QString>
#include <cstdint>

// The one field of a sum query's row.
double ToplamOku(const QString& sorgu, const QString& alan);

// The product's entered and issued totals over every warehouse and date, transfer rows (reason 99)
// left out.
double ÜrünGirişToplamı(std::int32_t ürünNo);
double ÜrünÇıkışToplamı(std::int32_t ürünNo);
