#pragma once
// GirişİşlemiDeğiştirFormu: changes the date and quantity of one recorded stock entry, as long as
// the product's entered total stays at least its issued total over every warehouse.
#include "movements/HareketDegistirmeDuzeni.h"

class GirişİşlemiDeğiştirFormu : public HareketDeğiştirmeDüzeni {
public:
    GirişİşlemiDeğiştirFormu();

    QDateEdit* GirişTarihiKutusu;
    QLineEdit* GirişMiktarıKutusu;
};
