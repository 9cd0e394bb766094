#pragma once
// The printed list of one firm's rows: product code, the product name wrapped in its column, then
// on the name's last line the warehouse, the date and the quantity. The per-firm stock list prints
// it as it is; the returned-products list adds its total line.
#include "app/output/RaporYazdirma.h"

RaporDüzeni FirmaRaporDüzeni(const QString& başlık);
